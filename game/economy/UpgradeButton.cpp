/*
 * Turns the object's tag into a buttonType once, at start, by comparing it with a fixed table of
 * seven tags.
 */
#include "game/economy/UpgradeButton.h"

#include <utility>

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

void UpgradeButton::Start() {
  static const std::pair<const char*, ButtonType> kTags[] = {
      {"left_solar_activate", ButtonType::Left_Solar_Activate},
      {"right_solar_activate", ButtonType::Right_Solar_Activate},
      {"boats_activate", ButtonType::Boats_Activate},
      {"wind_upgrade", ButtonType::Wind_Turbine_Upgrade},
      {"battery_upgrade", ButtonType::Battery_Upgrade},
      {"collect_battery", ButtonType::Collect_Battery},
      {"drone", ButtonType::Drone},
  };
  const std::string& tag = gameObject().tag();
  engine::Debug::Log(tag);
  // A tag outside the table leaves buttonType as it was before Start. Solar_Upgrade and BuyIsland
  // have no tag here.
  for (const auto& [name, type] : kTags) {
    if (tag == name) buttonType = type;
  }
  engine::Debug::Log(tag);
}
