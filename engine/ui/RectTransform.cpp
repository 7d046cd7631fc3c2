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

RectTransform::Layout RectTransform::CanvasLayout(const Canvas& canvas) {
  const Vec2 size = canvas.size();
  return {{0.0f, 0.0f, size.x, size.y}, Vec2(0.0f), Vec2(canvas.scaleFactor())};
}

RectTransform::Layout RectTransform::ResolveParent(const Transform* parent) {
  for (; parent; parent = parent->parent()) {
    const GameObject& object = parent->gameObject();
    const Canvas* canvas = nullptr;
    if (IsRootCanvas(object, canvas)) return CanvasLayout(*canvas);
    if (const auto* rt = object.GetComponent<RectTransform>()) return rt->Resolve();
  }
  // Outside any canvas: laid out directly in screen pixels.
  return {{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
}

RectTransform::Layout RectTransform::Resolve() const {
  const Canvas* canvas = nullptr;
  if (IsRootCanvas(gameObject(), canvas)) return CanvasLayout(*canvas);
  return LayoutIn(ResolveParent(transform().parent()));
}

RectTransform::Layout RectTransform::LayoutIn(const Layout& parentLayout) const {
  Rect parent = parentLayout.local;
  if (insideSafeArea) parent = CutToSafeArea(parent, parentLayout);

  const Vec2 anchorLo = parent.min() + parent.size() * anchorMin;
  const Vec2 anchorHi = parent.min() + parent.size() * anchorMax;
  const Vec2 size = (anchorHi - anchorLo) + sizeDelta;
  const Vec3& position = transform().localPosition();
  const Vec2 pivotAt =
      anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition + Vec2{position.x, position.y};
  const Vec2 lo = pivotAt - size * pivot;

  Layout out;
  out.local = {lo.x, lo.y, size.x, size.y};
  const Vec2 s{transform().localScale().x, transform().localScale().y};
  out.scale = parentLayout.scale * s;
  out.offset = parentLayout.offset + parentLayout.scale * (pivotAt - s * pivotAt);
  return out;
}

Rect RectTransform::CutToSafeArea(Rect parent, const Layout& toScreen) {
  const ScreenInsets in = Screen::safeInsets();
  if (in == ScreenInsets{} || toScreen.scale.x <= 0.0f || toScreen.scale.y <= 0.0f) return parent;
  const Vec2 safeLo{in.left, in.bottom};
  const Vec2 safeHi{static_cast<float>(Screen::width()) - in.right,
                    static_cast<float>(Screen::height()) - in.top};
  const Vec2 lo = glm::max(parent.min(), (safeLo - toScreen.offset) / toScreen.scale);
  const Vec2 hi = glm::max(lo, glm::min(parent.max(), (safeHi - toScreen.offset) / toScreen.scale));
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectTransform::Layout::screen() const {
  const Vec2 a = Apply(local.min());
  const Vec2 b = Apply(local.max());
  const Vec2 lo = glm::min(a, b);
  const Vec2 hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectTransform::rect() const {
  return Resolve().local;
}

Rect RectTransform::parentRect() const {
  const Layout parent = ResolveParent(transform().parent());
  return insideSafeArea ? CutToSafeArea(parent.local, parent) : parent.local;
}

Rect RectTransform::ScreenRect() const {
  return Resolve().screen();
}

Vec2 RectTransform::screenScale() const {
  return glm::abs(Resolve().scale);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect parent = parentRect();
  const int i = axis == Axis::Horizontal ? 0 : 1;
  sizeDelta[i] = size - parent.size()[i] * (anchorMax[i] - anchorMin[i]);
}

}  // namespace engine
