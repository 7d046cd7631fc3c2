#include "game/economy/UpgradeButton.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Window.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/Build.h"
#include "game/economy/Drone.h"
#include "game/economy/TurbineAction.h"
#include "tests/game/GameFixture.h"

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

using IslandUpgradeButtonTest = gametest::GameFixture;

// The hill's world objects are tagged for their upgrades, and the upgrades act
// on the objects so classified.
TEST_F(IslandUpgradeButtonTest, TheHillsWorldObjectsAreClassifiedAndTheirUpgradesActOnThem) {
  Open();
  Frames(1);
  auto* turbine = Get<UpgradeButton>("Hill/WindTurbine");
  auto* drone = Get<UpgradeButton>("Hill/DronePad/Drone");
  ASSERT_TRUE(turbine && drone);
  EXPECT_EQ(turbine->buttonType, Type::Wind_Turbine_Upgrade);
  EXPECT_EQ(drone->buttonType, Type::Drone);
  EXPECT_EQ(turbine->window.get(), Get<engine::Window>("Canvas/UpgradeWindow"));

  // The turbine upgrade spins the object classified as the turbine.
  turbine->GetComponent<TurbineAction>()->Purchased();
  Frames(30);
  EXPECT_GT(turbine->GetComponent<engine::Rigidbody>()->angularVelocity().z, 0.0f);
  // Collecting the drone puts the classified drone back at its start, hidden.
  auto* flyer = drone->GetComponent<Drone>();
  flyer->Collect();
  EXPECT_EQ(drone->transform().position(), flyer->pointA->position());
  EXPECT_FALSE(flyer->droneMesh->activeSelf());

  // A boat bought in the build shop is classified as the boats' upgrade.
  ToFrame(100);
  Asset<RD_IdleData>("RD_IdleData")->moneyAmountDouble = 1e6;
  Build::Instance()->BuildButton(2);
  Frames(1);
  int boats = 0;
  for (engine::GameObject* o : runtime->scene().objects()) {
    if (o->name() != "newBuild" || o->tag() != "boats_activate") continue;
    ++boats;
    EXPECT_EQ(o->GetComponent<UpgradeButton>()->buttonType, Type::Boats_Activate);
  }
  EXPECT_EQ(boats, 1);
}

}  // namespace
