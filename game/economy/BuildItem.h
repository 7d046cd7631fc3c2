#pragma once
// One row of the build shop window.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class BuildItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> buildButton;
  engine::Ref<engine::Button> buildButtonGUI;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descText;
  engine::Ref<engine::Image> statusImage;
  engine::Ref<engine::Text> statusText;
  engine::Ref<engine::Text> priceText;
  int32_t btnNo = 0;

  // Bound to the row's buy button.
  void ButtonClick();

  BOOST_DESCRIBE_CLASS(BuildItem, (),
                       (buildButton, buildButtonGUI, iconImage, titleText, descText, statusImage,
                        statusText, priceText, btnNo, ButtonClick),
                       (), ())
};
