#pragma once
// Writes the average frame rate of the whole run ("58 FPS") into a label every
// frame: frames since start over seconds of game time since start.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class FPSDisplay : public engine::Component {
 public:
  int32_t avgFrameRate = 0;
  engine::Ref<engine::Text> display_Text;

  void Update() override;

  BOOST_DESCRIBE_CLASS(FPSDisplay, (), (avgFrameRate, display_Text), (), ())
};
