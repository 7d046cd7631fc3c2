#pragma once
// One row of the research shop window.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UpgradeItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> upgradeButton;
  engine::Ref<engine::Button> upgradeButtonGUI;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descText;
  engine::Ref<engine::Image> statusImage;
  engine::Ref<engine::Text> statusText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> actionText;
  int32_t btnNo = 0;

  // Bound to the row's research button.
  void ButtonClick();

  BOOST_DESCRIBE_CLASS(UpgradeItem, (),
                       (upgradeButton, upgradeButtonGUI, iconImage, titleText, descText,
                        statusImage, statusText, priceText, actionText, btnNo, ButtonClick),
                       (), ())
};
