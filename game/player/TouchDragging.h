#pragma once
// Measures the first finger's drag each frame, for the cannon's aim.

#include <boost/describe.hpp>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class TouchDragging : public engine::Component {
 public:
  engine::Touch touch;
  float speedModifier = 0.0f;
  // Per-frame movement clamped to -1..1; 0 while no finger is down.
  float drag_X = 0.0f;
  float drag_y = 0.0f;
  // Raw movement in pixels from the last frame in which the finger moved.
  float drag_XCannon = 0.0f;
  float drag_yCannon = 0.0f;
  engine::Ref<engine::Text> dragXText;
  // While false, no drag is reported.
  bool isAction = true;

  void Start() override;
  void Update() override;

  BOOST_DESCRIBE_CLASS(TouchDragging, (),
                       (speedModifier, drag_X, drag_y, drag_XCannon, drag_yCannon, dragXText,
                        isAction),
                       (), ())
};
