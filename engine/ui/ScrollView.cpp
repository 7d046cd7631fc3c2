/*
 * Keeps one clamped offset and positions the content from it; drags and normalized positions both
 * go through SetOffset, which LateUpdate repeats so a changed content height is clamped again.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

float ScrollView::maxOffset() const {
  const auto* view = GetComponent<RectTransform>();
  if (!content || !view) return 0.0f;
  return std::max(0.0f, content->rect().height - view->rect().height);
}

void ScrollView::SetOffset(float canvasUnits) {
  offset_ = std::isnan(canvasUnits) ? 0.0f : std::clamp(canvasUnits, 0.0f, maxOffset());
  if (content) {
    content->anchorMin.y = 1.0f;
    content->anchorMax.y = 1.0f;
    content->pivot.y = 1.0f;
    // With y upward and the content pinned by its top edge, a positive offset lifts it and reveals
    // lower rows.
    content->anchoredPosition.y = offset_;
  }
}

float ScrollView::verticalNormalizedPosition() const {
  const float max = maxOffset();
  return max > 0.0f ? 1.0f - offset_ / max : 1.0f;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  // With maxOffset 300, position 0.25 gives offset 225.
  SetOffset((1.0f - Clamp01(position)) * maxOffset());
}

void ScrollView::Drag(Vec2 screenDelta) {
  const auto* view = GetComponent<RectTransform>();
  const float scale = view ? view->screenScale().y : 1.0f;
  if (scale > 0.0f) ScrollBy(screenDelta.y / scale);
}

}  // namespace engine
