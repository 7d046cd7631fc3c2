#pragma once
// A view onto content taller than itself. The component's rectangle is the
// viewport; `content` (a child, usually with a VerticalLayout that fits its
// height) is anchored to the viewport's top and slides up and down. A drag that
// begins inside the view (and not on a button or joystick inside it) scrolls
// it; the offset is kept between 0 (top) and contentHeight - viewHeight.
// Controls inside the content take presses only where the viewport shows them.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollView : public Component {
 public:
  Ref<RectTransform> content;

  // Canvas units scrolled down from the top.
  float offset() const { return offset_; }
  float maxOffset() const;
  void SetOffset(float canvasUnits);
  void ScrollBy(float canvasUnits) { SetOffset(offset_ + canvasUnits); }
  // 1 at the top, 0 at the bottom (as scroll bars show it); 1 when nothing scrolls.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  void LateUpdate() override { SetOffset(offset_); }

  // A drag of the pointer by `screenDelta` pixels, delivered by EventSystem.
  void Drag(Vec2 screenDelta);

 private:
  float offset_ = 0.0f;

  BOOST_DESCRIBE_CLASS(ScrollView, (), (content), (), ())
};

}  // namespace engine
