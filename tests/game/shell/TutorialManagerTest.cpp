// The first-launch tutorial: shown on a fresh install only, paged by the tips
// button, closed into `investorObj`, extra presses ignored.

#include "game/shell/TutorialManager.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/core/RD_IdleData.h"
#include "game/core/ReferenceManager.h"
#include "game/core/RewardData.h"
#include "game/economy/Variables.h"
#include "tests/support/QuietRun.h"
#include "tests/support/TempDir.h"

using engine::PlayerPrefs;

namespace {

class TutorialTest : public ::testing::Test {
 protected:
  void TearDown() override { Quit(); }
  void Quit() {
    if (runtime) runtime->Quit();
    runtime.reset();
  }

  // A launch: the progress loader and the tutorial with three pages.
  void Launch() {
    Quit();
    runtime = std::make_unique<engine::Runtime>();
    auto& scene = runtime->scene();
    engine::Scene::ActivationBatch batch(scene);
    auto* hub = scene.CreateObject("Hub")->AddComponent<ReferenceManager>();
    tutorial = scene.CreateObject("Tutorial")->AddComponent<TutorialManager>();
    tutorial->OnEnableInit(hub);
    engine::GameObject* parent = scene.CreateObject("Pages");
    parent->SetActive(false);
    tutorial->tutorialParent = parent;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* page = scene.CreateObject("Page", &parent->transform());
      page->SetActive(i == 0);  // the first page is the one open in the scene
      tutorial->tutorialSections.emplace_back(page);
    }
    engine::GameObject* investor = scene.CreateObject("Investor");
    investor->SetActive(false);
    tutorial->investorObj = investor;
    // Created after the tutorial, as a scene may list it: the loader still decides first.
    auto* variables = scene.CreateObject("Variables")->AddComponent<Variables>();
    variables->data = &data;
    variables->rewardData = &rewards;
    variables->autoSaveInterval = 0.0f;
    hub->variables = variables;
  }
  void Frames(int n) { runtime->Run(n, 1.0 / 60); }

  // Tutorial shown, pages 0..2, investor.
  std::array<bool, 5> Shown() const {
    return {tutorial->tutorialParent->activeSelf(), tutorial->tutorialSections[0]->activeSelf(),
            tutorial->tutorialSections[1]->activeSelf(),
            tutorial->tutorialSections[2]->activeSelf(), tutorial->investorObj->activeSelf()};
  }

  testsupport::TempDir dir;
  engine::RunContext run{testsupport::QuietRun(dir / "prefs.json")};
  RD_IdleData data;
  RewardData rewards;
  std::unique_ptr<engine::Runtime> runtime;
  TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialTest, AFreshInstallShowsItAndTheNextLaunchShowsTheInvestorAtOnce) {
  Launch();
  Frames(1);
  EXPECT_EQ(Shown(), (std::array<bool, 5>{true, true, false, false, false}));
  EXPECT_EQ(PlayerPrefs::GetInt("HasPlayed"), 1);
  // The next launch, on the same file.
  Quit();
  run.ReopenPrefs();
  Launch();
  Frames(1);
  EXPECT_EQ(Shown(), (std::array<bool, 5>{false, true, false, false, true}));
  EXPECT_EQ(PlayerPrefs::GetInt("HasPlayed"), 1);
}

TEST_F(TutorialTest, TipsPageThroughThenCloseAndLaterPressesAreIgnored) {
  Launch();
  Frames(1);
  const std::array<bool, 5> steps[] = {
      {true, false, true, false, false},
      {true, false, false, true, false},
      {false, false, false, false, true},  // over: the investor
      {false, false, false, false, true},  // an extra press changes nothing
  };
  for (const auto& expected : steps) {
    tutorial->TipsButton();
    EXPECT_EQ(Shown(), expected) << tutorial->tutorialID;
  }
  EXPECT_EQ(tutorial->tutorialID, 3);
}

}  // namespace
