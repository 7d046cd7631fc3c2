#pragma once
// A text label. The front end draws `text` in `color` at `fontSize` (canvas
// units) inside the control's rectangle, placed by `alignment`.

#include <boost/describe.hpp>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
BOOST_DESCRIBE_ENUM(TextAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
                    MiddleRight, LowerLeft, LowerCenter, LowerRight)

class Text : public Component {
 public:
  std::string text;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  int fontSize = 36;
  TextAlignment alignment = TextAlignment::MiddleCenter;

  BOOST_DESCRIBE_CLASS(Text, (), (text, color, fontSize, alignment), (), ())
};

}  // namespace engine
