/*
 * Computes where a control lies by finding the outermost canvas above it and laying out each
 * ancestor in turn down to the control. Nothing is cached: each query walks the hierarchy again,
 * so changes to anchors or transforms show in the next call. Local rectangles down a hierarchy
 * share one coordinate space, because a child starts from its parent's corner; offset and scale
 * carry the accumulated transforms that map this space to pixels.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform::Layout RectTransform::CanvasLayout(const Canvas& canvas) {
  const Vec2 size = canvas.size();
  return {{0.0f, 0.0f, size.x, size.y}, Vec2(0.0f), Vec2(canvas.scaleFactor())};
}

RectTransform::Layout RectTransform::ResolveAt(const Transform* at) {
  // The root canvas is the outermost one; controls above it do not count.
  const Transform* rootAt = nullptr;
  const Canvas* root = nullptr;
  for (const Transform* t = at; t; t = t->parent()) {
    if (const auto* canvas = t->gameObject().GetComponent<Canvas>()) {
      rootAt = t;
      root = canvas;
    }
  }
  // Outside any canvas: laid out directly in screen pixels.
  const Layout top = root ? CanvasLayout(*root)
                          : Layout{{0.0f, 0.0f, static_cast<float>(Screen::width()),
                                    static_cast<float>(Screen::height())}};
  // Without a canvas rootAt is null, so the recursion ends past the topmost parent; a null `at`
  // returns `top` directly.
  return LayoutDown(at, rootAt, top);
}

// Each control from just below `stop` down to `t`, laid out in the one above:
// one walk down the parents, where resolving each ancestor on its own would
// walk those above it again for every level.
RectTransform::Layout RectTransform::LayoutDown(const Transform* t, const Transform* stop,
                                                const Layout& top) {
  if (t == stop) return top;
  const Layout above = LayoutDown(t->parent(), stop, top);
  const auto* rt = t->gameObject().GetComponent<RectTransform>();
  // An object without a RectTransform hands on the layout above it unchanged, so its own position
  // and scale do not affect the controls below it.
  return rt ? rt->LayoutIn(above) : above;
}

RectTransform::Layout RectTransform::Resolve() const {
  return ResolveAt(&transform());
}

RectTransform::Layout RectTransform::LayoutIn(const Layout& parentLayout) const {
  Rect parent = parentLayout.local;
  if (insideSafeArea) parent = CutToSafeArea(parent, parentLayout);

  // In a 1000 x 600 parent at the origin, anchors (0, 1) to (1, 1), sizeDelta (0, 80) and pivot
  // (0.5, 1) give size (1000, 80), pivotAt (500, 600) and lo (0, 520).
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
  // Chosen so that pivotAt maps to the same pixel whatever the local scale. With parent scale 2,
  // offset 0, pivotAt 100 and s 0.5, the offset is 100 and the new scale 1, so 100 still lands on
  // pixel 200.
  out.offset = parentLayout.offset + parentLayout.scale * (pivotAt - s * pivotAt);
  return out;
}

Rect RectTransform::CutToSafeArea(Rect parent, const Layout& toScreen) {
  const ScreenInsets in = Screen::safeInsets();
  // The pixel edges are divided by the scale below, so a zero or mirrored axis leaves the parent
  // uncut.
  if (in == ScreenInsets{} || toScreen.scale.x <= 0.0f || toScreen.scale.y <= 0.0f) return parent;
  const Vec2 safeLo{in.left, in.bottom};
  const Vec2 safeHi{static_cast<float>(Screen::width()) - in.right,
                    static_cast<float>(Screen::height()) - in.top};
  const Vec2 lo = glm::max(parent.min(), (safeLo - toScreen.offset) / toScreen.scale);
  // The outer max collapses the result to zero size, not a negative one, when the parent lies
  // outside the safe area.
  const Vec2 hi = glm::max(lo, glm::min(parent.max(), (safeHi - toScreen.offset) / toScreen.scale));
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectTransform::Layout::screen() const {
  const Vec2 a = Apply(local.min());
  const Vec2 b = Apply(local.max());
  // A negative scale swaps the corners, so they are put back in order.
  const Vec2 lo = glm::min(a, b);
  const Vec2 hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectTransform::rect() const {
  return Resolve().local;
}

Rect RectTransform::parentRect() const {
  const Layout parent = ResolveAt(transform().parent());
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
  // Solves the size formula in LayoutIn for sizeDelta: with a parent of 600, anchors 0 to 1 and a
  // wanted size of 200, it stores -400.
  sizeDelta[i] = size - parent.size()[i] * (anchorMax[i] - anchorMin[i]);
}

}  // namespace engine
