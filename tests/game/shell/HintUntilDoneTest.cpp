// The island's "Tap to invest, build to grow" tip: shown after the tutorial
// until the player opens the build shop or has a building, then kept away
// across launches.

#include "game/shell/HintUntilDone.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Window.h"
#include "game/shell/TutorialManager.h"
#include "tests/game/GameFixture.h"

using engine::PlayerPrefs;

namespace {

constexpr const char* kTip = "Canvas/InvestorTip";

class HintUntilDoneTest : public gametest::GameFixture {
 protected:
  bool TipShown() const { return Find(kTip)->activeInHierarchy(); }
  void Press(const char* path) { Get<engine::Button>(path)->onClick.Invoke(); }
};

TEST_F(HintUntilDoneTest, ComesAfterTheTutorialAndGoesForGoodWithTheBuildShop) {
  Launch();
  Frames(200);
  EXPECT_TRUE(Find("Canvas/Tutorial")->activeInHierarchy());
  EXPECT_FALSE(TipShown()) << "the tip stands over the tutorial";
  auto& tutorial = *Get<TutorialManager>("TutorialManager");
  while (Find("Canvas/Tutorial")->activeInHierarchy()) tutorial.TipsButton();
  Frames(2);
  EXPECT_TRUE(TipShown());

  Press("Canvas/Menu/Build");
  Frames(2);
  EXPECT_TRUE(Get<engine::Window>("Canvas/BuildWindow")->isOn());
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(OnDisk()["ints"]["buildTipDone"], 1) << "on disk at once";

  KillAndRestart();
  Open();
  Frames(200);
  EXPECT_FALSE(TipShown());
}

TEST_F(HintUntilDoneTest, ALaterLaunchShowsItUnlessItsJobIsDone) {
  struct Case {
    const char* name;
    const char* key;  // stored before the launch, if any
    int32_t value;
    bool shown;
    const char* line;  // logged at the launch, if any
  };
  const Case cases[] = {
      {"nothing done yet", nullptr, 0, true, nullptr},
      {"the build shop opened once", "buildTipDone", 1, false, nullptr},
      {"a building from an older save", "build_count2", 1, false, nullptr},
      {"a damaged key", "buildTipDone", 7, true, "buildTipDone holds 7, not 0 or 1; using 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Close();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("HasPlayed", 1);
    if (c.key) PlayerPrefs::SetInt(c.key, c.value);
    engine::LogCapture log;
    Launch();
    Frames(200);  // past the splash and the build shop's restore
    EXPECT_EQ(TipShown(), c.shown);
    if (c.line) {
      EXPECT_TRUE(log.Contains(c.line));
    }
  }
}

}  // namespace
