#pragma once
// One row of the build shop window.

#include <boost/describe.hpp>

#include "game/economy/ShopRow.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class BuildItem : public ShopRow {
 public:
  engine::Ref<engine::GameObject> buildButton;
  engine::Ref<engine::Button> buildButtonGUI;

  // Bound to the row's buy button.
  void ButtonClick();

  BOOST_DESCRIBE_CLASS(BuildItem, (ShopRow), (buildButton, buildButtonGUI, ButtonClick), (), ())
};
