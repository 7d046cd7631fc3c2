#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// A canvas with no canvas above it covers the screen.
bool IsRootCanvas(const GameObject& object, const Canvas*& canvas) {
  canvas = object.GetComponent<Canvas>();
  if (!canvas) return false;
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

}  // namespace

void RectTransform::ResolveParent(const Transform* parent, Rect& rect, Mapping& toScreen) {
  for (; parent; parent = parent->parent()) {
    const GameObject& object = parent->gameObject();
    const Canvas* canvas = nullptr;
    if (IsRootCanvas(object, canvas)) {
      const Vec2 size = canvas->size();
      rect = {0.0f, 0.0f, size.x, size.y};
      toScreen = {Vec2(0.0f), Vec2(canvas->scaleFactor())};
      return;
    }
    if (const auto* rt = object.GetComponent<RectTransform>()) {
      rt->Resolve(rect, toScreen);
      return;
    }
  }
  // Outside any canvas: laid out directly in screen pixels.
  rect = {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  toScreen = {};
}

void RectTransform::Resolve(Rect& local, Mapping& toScreen) const {
  const Canvas* canvas = nullptr;
  if (IsRootCanvas(gameObject(), canvas)) {
    const Vec2 size = canvas->size();
    local = {0.0f, 0.0f, size.x, size.y};
    toScreen = {Vec2(0.0f), Vec2(canvas->scaleFactor())};
    return;
  }
  Rect parent;
  Mapping parentMap;
  ResolveParent(transform().parent(), parent, parentMap);
  if (insideSafeArea) parent = CutToSafeArea(parent, parentMap);

  const Vec2 anchorLo = parent.min() + parent.size() * anchorMin;
  const Vec2 anchorHi = parent.min() + parent.size() * anchorMax;
  const Vec2 size = (anchorHi - anchorLo) + sizeDelta;
  const Vec2 offset{transform().localPosition().x, transform().localPosition().y};
  const Vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition + offset;
  const Vec2 lo = pivotAt - size * pivot;
  local = {lo.x, lo.y, size.x, size.y};

  const Vec2 s{transform().localScale().x, transform().localScale().y};
  toScreen.scale = parentMap.scale * s;
  toScreen.offset = parentMap.offset + parentMap.scale * (pivotAt - s * pivotAt);
}

Rect RectTransform::CutToSafeArea(Rect parent, const Mapping& toScreen) {
  const ScreenInsets in = Screen::safeInsets();
  if (in == ScreenInsets{} || toScreen.scale.x <= 0.0f || toScreen.scale.y <= 0.0f) return parent;
  const Vec2 safeLo{in.left, in.bottom};
  const Vec2 safeHi{static_cast<float>(Screen::width()) - in.right,
                    static_cast<float>(Screen::height()) - in.top};
  const Vec2 lo = glm::max(parent.min(), (safeLo - toScreen.offset) / toScreen.scale);
  const Vec2 hi = glm::max(lo, glm::min(parent.max(), (safeHi - toScreen.offset) / toScreen.scale));
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectTransform::rect() const {
  Rect local;
  Mapping map;
  Resolve(local, map);
  return local;
}

Rect RectTransform::parentRect() const {
  Rect parent;
  Mapping map;
  ResolveParent(transform().parent(), parent, map);
  return insideSafeArea ? CutToSafeArea(parent, map) : parent;
}

Rect RectTransform::ScreenRect() const {
  Rect local;
  Mapping map;
  Resolve(local, map);
  const Vec2 a = map.Apply(local.min());
  const Vec2 b = map.Apply(local.max());
  const Vec2 lo = glm::min(a, b);
  const Vec2 hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::screenScale() const {
  Rect local;
  Mapping map;
  Resolve(local, map);
  return glm::abs(map.scale);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect parent = parentRect();
  const int i = axis == Axis::Horizontal ? 0 : 1;
  sizeDelta[i] = size - parent.size()[i] * (anchorMax[i] - anchorMin[i]);
}

}  // namespace engine
