#pragma once
// One row of the research shop window.

#include <boost/describe.hpp>

#include "game/economy/ShopRow.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class UpgradeItem : public ShopRow {
 public:
  engine::Ref<engine::GameObject> upgradeButton;
  engine::Ref<engine::Button> upgradeButtonGUI;
  engine::Ref<engine::Text> actionText;

  // Bound to the row's research button.
  void ButtonClick();

  BOOST_DESCRIBE_CLASS(UpgradeItem, (ShopRow),
                       (upgradeButton, upgradeButtonGUI, actionText, ButtonClick), (), ())
};
