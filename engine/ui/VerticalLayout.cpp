/*
 * Positions children with a running distance y from the top, then derives the content height from
 * where it ends.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayout::Rebuild() {
  float y = paddingTop;
  int placed = 0;
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf() || object.destroying()) continue;
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) continue;
    const float height = rt->sizeDelta.y;
    rt->anchorMin.y = 1.0f;
    rt->anchorMax.y = 1.0f;
    // Puts the child's top edge at -y whatever its pivot: y 10, height 40 and pivot 0.5 give -30.
    rt->anchoredPosition.y = -y - height * (1.0f - rt->pivot.y);
    if (controlChildWidth) {
      rt->anchorMin.x = 0.0f;
      rt->anchorMax.x = 1.0f;
      rt->sizeDelta.x = -(paddingLeft + paddingRight);
      rt->anchoredPosition.x = paddingLeft - (paddingLeft + paddingRight) * rt->pivot.x;
    }
    y += height + spacing;
    ++placed;
  }
  // Removes the gap after the last child; with no children placed there is none to remove.
  if (placed > 0) y -= spacing;
  contentHeight_ = y + paddingBottom;
  if (fitHeight) {
    if (auto* own = GetComponent<RectTransform>())
      own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, contentHeight_);
  }
}

}  // namespace engine
