// The scene hub's wiring under the feature flags, the frame-counted start-up
// stages and the managers' singleton convention.

#include <gtest/gtest.h>

#include <array>

#include "engine/ui/FillBar.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraController.h"
#include "game/core/CD_Panel.h"
#include "game/core/GameMechanic.h"
#include "game/core/GamePreferences.h"
#include "game/core/RD_IdleData.h"
#include "game/core/ReferenceManager.h"
#include "game/economy/Build.h"
#include "game/economy/IdleManager.h"
#include "game/economy/PanelController.h"
#include "game/economy/RewardManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StatsManager.h"
#include "game/economy/Upgrade.h"
#include "game/economy/Variables.h"
#include "game/economy/WorldManager.h"
#include "game/feedback/SFX_Controller.h"
#include "game/feedback/VFX_Controller.h"
#include "game/shell/BoostManager.h"
#include "game/shell/GameController.h"
#include "game/shell/SettingsManager.h"
#include "game/shell/TimeManager.h"
#include "game/shell/TutorialManager.h"
#include "tests/game/GameFixture.h"

namespace {

// Every hub member in its own object, the hub listing them all.
class HubTest : public ::testing::Test {
 protected:
  // Creates an object with one component and stores it in the hub field that `slot` points to, so
  // each manager takes a single line in Build(). The scene owns the component; the returned
  // pointer only gives the test access.
  template <class T>
  T* Make(const char* name, engine::Ref<T> ReferenceManager::*slot) {
    T* c = runtime.scene().CreateObject(name)->AddComponent<T>();
    hub->*slot = c;
    return c;
  }

  // The batch holds activation back until the end of this method, so the hub is fully filled in
  // before the controller hands it out. Tests set `flags` and `dropPanel` before calling it.
  // Within the fixture this method hides the class of the same name, which is why the field below
  // is written `::Build`.
  void Build() {
    engine::Scene::ActivationBatch batch(runtime.scene());
    engine::GameObject* hubObject = runtime.scene().CreateObject("Hub");
    hub = hubObject->AddComponent<ReferenceManager>();
    auto* controller = hubObject->AddComponent<GameController>();
    controller->gamePreferences = &flags;
    hub->gameController = controller;
    panel = Make("Panel", &ReferenceManager::panelController);
    variables = Make("Variables", &ReferenceManager::variables);
    time = Make("Time", &ReferenceManager::timeManager);
    camera = Make("Camera", &ReferenceManager::cameraController);
    sfx = Make("SFX", &ReferenceManager::sfxController);
    vfx = Make("VFX", &ReferenceManager::vfxController);
    mechanic = Make("Mechanic", &ReferenceManager::gameMechanic);
    idle = Make("Idle", &ReferenceManager::idleManager);
    build = Make("Build", &ReferenceManager::build);
    upgrade = Make("Upgrade", &ReferenceManager::upgrade);
    boost = Make("Boost", &ReferenceManager::boostManager);
    reward = Make("Reward", &ReferenceManager::rewardManager);
    settings = Make("Settings", &ReferenceManager::settingsManager);
    shop = Make("Shop", &ReferenceManager::shopManager);
    stats = Make("Stats", &ReferenceManager::statsManager);
    tutorial = Make("Tutorial", &ReferenceManager::tutorialManager);
    world = Make("World", &ReferenceManager::worldManager);
    // Still inside the batch, so the slot is empty by the time the wiring runs. The `panel`
    // pointer stays valid and can still be counted.
    if (dropPanel) hub->panelController.Reset();
  }

  // Counts the components whose own `referenceManager` is this hub. The lambda is generic because
  // it reads a field of that name from unrelated types. The controller is reached through the hub,
  // as the fixture keeps no pointer to it; with the 17 managers below the highest result is 18.
  int Handed() const {
    int n = 0;
    auto count = [&](const auto* c) { n += c->referenceManager.get() == hub ? 1 : 0; };
    count(hub->gameController.get());
    count(panel), count(variables), count(time), count(camera), count(sfx), count(vfx);
    count(mechanic), count(idle), count(build), count(upgrade), count(boost), count(reward);
    count(settings), count(shop), count(stats), count(tutorial), count(world);
    return n;
  }

  engine::Runtime runtime;
  GamePreferences flags;
  bool dropPanel = false;
  // Build() fills this pointer and the manager pointers below, so they may be read only after it
  // has run.
  ReferenceManager* hub = nullptr;
  PanelController* panel;
  Variables* variables;
  TimeManager* time;
  CameraController* camera;
  SFX_Controller* sfx;
  VFX_Controller* vfx;
  GameMechanic* mechanic;
  IdleManager* idle;
  ::Build* build;
  Upgrade* upgrade;
  BoostManager* boost;
  RewardManager* reward;
  SettingsManager* settings;
  ShopManager* shop;
  StatsManager* stats;
  TutorialManager* tutorial;
  WorldManager* world;
};

TEST_F(HubTest, WithEveryFlagClearedSevenManagersAreHandedTheHub) {
  Build();
  // Of the 18 components 11 depend on a flag, which leaves 7: the controller, panel, variables,
  // time, camera, mechanic and idle.
  EXPECT_EQ(Handed(), 7);
  EXPECT_EQ(idle->referenceManager.get(), hub);
  EXPECT_EQ(camera->referenceManager.get(), hub);
  EXPECT_FALSE(sfx->referenceManager);
  EXPECT_FALSE(vfx->referenceManager);
  EXPECT_FALSE(build->referenceManager);
}

TEST_F(HubTest, EveryFlagSetHandsAllEighteen) {
  flags.SFX = flags.VFX = flags.Build = flags.Upgrade = flags.Boost = flags.Reward = true;
  flags.Settings = flags.IAP = flags.Stats = flags.Tutorial = flags.World = true;
  Build();
  EXPECT_EQ(Handed(), 18);
}

TEST_F(HubTest, AMissingReferenceEndsTheWiringAtThatStep) {
  dropPanel = true;
  Build();
  // The panel comes directly after the controller in the wiring. Its empty slot also stops the
  // managers behind it, although their own slots are filled.
  EXPECT_EQ(Handed(), 1);  // the controller itself only
  EXPECT_FALSE(variables->referenceManager);
}

TEST(SingletonTest, InstanceCreatesTheNamedObjectOnceAndAgainAfterDestruction) {
  // Instance() takes no scene, so a runtime has to exist before the first call for the new object
  // to have somewhere to go.
  engine::Runtime runtime;
  SFX_Controller* first = SFX_Controller::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "SFX");
  EXPECT_EQ(SFX_Controller::Instance(), first);
  first->PlayClickSound();  // no sources: nothing happens
  engine::Destroy(&first->gameObject());
  // The step lets the destruction finish before the instance is asked for again.
  runtime.Step(0.01);
  SFX_Controller* second = SFX_Controller::Instance();
  // Not compared with `first`: the new component may be given the freed address, so differing
  // pointers could not be relied on.
  EXPECT_NE(second, nullptr);
  // New objects carry this tag, so a count of one means that the destroyed object is gone and a
  // single replacement was made.
  EXPECT_EQ(runtime.scene().FindGameObjectsWithTag("Untagged").size(), 1u);
  // Enabling another one makes it the registered one.
  auto* third = runtime.scene().CreateObject("Other")->AddComponent<SFX_Controller>();
  EXPECT_EQ(SFX_Controller::Instance(), third);
  EXPECT_EQ(VFX_Controller::Instance()->gameObject().name(), "VFX");
  EXPECT_EQ(IdleManager::Instance()->gameObject().name(), "IdleManager");
}

class SplashTest : public gametest::GameFixture {};

TEST_F(SplashTest, StagesRaiseOneLoadFlagAtFrames20To100) {
  Launch();
  auto& data = *Asset<RD_IdleData>("RD_IdleData");
  using Seen = std::array<bool, 5>;  // idle, reward, boost, build, upgrade
  // Reads the flags anew at each call, so one lambda serves every row of the table.
  auto seen = [&] {
    return Seen{data.loadIdleManager, data.loadReward, data.loadBoost, data.loadBuild,
                data.loadUpgrade};
  };
  // Most stages are checked on the frame before and on the frame itself, such as 19 and 20, to pin
  // the exact frame. The rows must stay in ascending order because the run only moves forward. The
  // last one shows that the flags stay set after the final stage.
  const std::pair<int, Seen> cases[] = {
      {19, {false, false, false, false, false}}, {20, {true, false, false, false, false}},
      {39, {true, false, false, false, false}},  {40, {true, true, false, false, false}},
      {60, {true, true, true, false, false}},    {79, {true, true, true, false, false}},
      {80, {true, true, true, true, false}},     {99, {true, true, true, true, false}},
      {100, {true, true, true, true, true}},     {130, {true, true, true, true, true}},
  };
  auto& bar = *Get<engine::FillBar>("Canvas/Splash/LoadingBar");
  for (const auto& [frame, expected] : cases) {
    ToFrame(frame);
    EXPECT_EQ(seen(), expected) << "frame " << frame;
    if (frame == 20) {
      // The bar shows the frame count out of 100, so frame 20 gives 0.2. By frame 130 it stands at
      // 1 and not at 1.3.
      EXPECT_FLOAT_EQ(bar.fraction(), 0.2f);
    }
  }
  EXPECT_FLOAT_EQ(bar.fraction(), 1.0f);
  // The shops were initialised at their stages: rows exist.
  EXPECT_NE(runtime->scene().Find("Canvas/BuildWindow/Scroll/Rows/BuildButton_0"), nullptr);
  // Rows are numbered from 0, so this one is the fourth.
  EXPECT_NE(runtime->scene().Find("Canvas/UpgradeWindow/Scroll/Rows/UpgradeButton_3"), nullptr);
}

TEST_F(SplashTest, FlagsLeftSetFromAnEarlierRunAreClearedBeforeTheFirstFrame) {
  Launch();
  ToFrame(120);
  // An ASSERT, because the checks below mean nothing unless the flags were really set before the
  // reload.
  ASSERT_TRUE(Asset<RD_IdleData>("RD_IdleData")->loadUpgrade);
  // A reload keeps the assets' run-time values; the new splash clears them again.
  content->ReloadScene();
  runtime->Step(gametest::kFrame);
  const int reloadedAt = engine::Time::frameCount();
  runtime->Step(gametest::kFrame);
  auto& data = *Asset<RD_IdleData>("RD_IdleData");
  // Only two frames have run since the reload, far short of the first stage at 20. A false flag
  // here was therefore cleared, and no stage has had time to raise it again.
  EXPECT_FALSE(data.loadUpgrade);
  EXPECT_FALSE(data.loadBuild);
  EXPECT_FALSE(data.loadIdleManager);
  EXPECT_TRUE(data.gameLoaded);  // not the splash's to clear
  EXPECT_GT(reloadedAt, 0);
}

TEST_F(SplashTest, PanelHidesAfterTwoAndAHalfSecondsWhateverTheFrameRate) {
  Launch();
  // Looked up while the panel is still active and kept, so its state can be read after it hides.
  engine::GameObject* panel = runtime->scene().Find("Canvas/Splash");
  // 30 frames per second: 2.5 s after the first frame is frame 76, long before the
  // counter's 100.
  runtime->Step(1.0 / 30);
  // Shown from the first frame on: the name and the logo of the panel data.
  EXPECT_EQ(Get<engine::Text>("Canvas/Splash/GameName")->text, "Driftwood");
  EXPECT_EQ(Get<engine::Image>("Canvas/Splash/Logo")->sprite,
            Asset<CD_Panel>("CD_Panel")->gameLogo);
  // Rules out that the comparison above passed with two null sprites.
  EXPECT_NE(Get<engine::Image>("Canvas/Splash/Logo")->sprite, nullptr);
  // Together with the first step this makes 75 frames, the last one 74/30 = 2.47 s after the
  // first. The next step reaches 2.5 s and hides the panel.
  for (int i = 1; i < 75; ++i) runtime->Step(1.0 / 30);
  EXPECT_TRUE(panel->activeSelf());
  runtime->Step(1.0 / 30);
  EXPECT_FALSE(panel->activeSelf());
  // At frame 76 the upgrade stage is still to come: the panel goes by elapsed time, the stages by
  // counted frames.
  EXPECT_FALSE(Asset<RD_IdleData>("RD_IdleData")->loadUpgrade);
}

}  // namespace
