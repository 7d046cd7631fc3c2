/*
 * Pairs a scene object with a kind of action held in a described field. Start replaces that field
 * when the tag is a known one.
 */
#pragma once
// Classifies a clickable world object by its tag when it starts.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Window;
}
class GameMechanic;

class UpgradeButton : public engine::Component {
 public:
  // The numbers are written out, so a kind inserted later does not renumber the others.
  enum class ButtonType : int32_t {
    Left_Solar_Activate = 0,
    Right_Solar_Activate = 1,
    Boats_Activate = 2,
    Wind_Turbine_Upgrade = 3,
    Battery_Upgrade = 4,
    Solar_Upgrade = 5,
    Collect_Battery = 6,
    Drone = 7,
    BuyIsland = 8,
  };
  BOOST_DESCRIBE_NESTED_ENUM(ButtonType, Left_Solar_Activate, Right_Solar_Activate, Boats_Activate,
                             Wind_Turbine_Upgrade, Battery_Upgrade, Solar_Upgrade, Collect_Battery,
                             Drone, BuyIsland)

  engine::Ref<GameMechanic> gameMechanic;
  engine::Ref<engine::Window> window;
  std::string currentBattery;
  // An object with an unlisted tag and no other value set reads as Left_Solar_Activate, since
  // there is no "unknown" kind.
  ButtonType buttonType = ButtonType::Left_Solar_Activate;

  void Start() override;
  // The pointer went down on the object's collider; nothing happens.
  void OnMouseDown() {}

  BOOST_DESCRIBE_CLASS(UpgradeButton, (), (gameMechanic, window, currentBattery, buttonType), (),
                       ())
};
