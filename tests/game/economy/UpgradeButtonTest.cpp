#include "game/economy/UpgradeButton.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace {

using Type = UpgradeButton::ButtonType;

TEST(UpgradeButtonTest, TheTagPicksTheTypeAndAnyOtherTagKeepsTheStoredOne) {
  const std::pair<const char*, Type> cases[] = {
      {"left_solar_activate", Type::Left_Solar_Activate},
      {"right_solar_activate", Type::Right_Solar_Activate},
      {"boats_activate", Type::Boats_Activate},
      {"wind_upgrade", Type::Wind_Turbine_Upgrade},
      {"battery_upgrade", Type::Battery_Upgrade},
      {"collect_battery", Type::Collect_Battery},
      {"drone", Type::Drone},
      // No tag selects these two, and only exact tags count.
      {"Player", Type::BuyIsland},
      {"Untagged", Type::BuyIsland},
      {"Wind_upgrade", Type::BuyIsland},
      {"solar_upgrade", Type::BuyIsland},
      {"buy_island", Type::BuyIsland},
  };
  for (const auto& [tag, expected] : cases) {
    engine::Runtime runtime;
    engine::GameObject* object = runtime.scene().CreateObject("Panel");
    object->SetTag(tag);
    auto* button = object->AddComponent<UpgradeButton>();
    button->buttonType = Type::BuyIsland;
    engine::LogCapture log;
    runtime.Step(1.0 / 60);
    EXPECT_EQ(button->buttonType, expected) << tag;
    EXPECT_EQ(log.lines(), (std::vector<std::string>{tag, tag}));
  }
}

}  // namespace
