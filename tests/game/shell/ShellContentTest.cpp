// The island's shell screens as designers wired them: the settings window's
// buttons, the credits and language windows, the tutorial pages from their data,
// the connectivity banner and the flip-book.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/NetworkReachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/core/CD_Panel.h"
#include "game/core/GamePreferences.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/Build.h"
#include "game/shell/CD_TutorialData.h"
#include "game/shell/GIFSprite.h"
#include "game/shell/SettingsManager.h"
#include "game/shell/TutorialManager.h"
#include "tests/game/GameFixture.h"

using engine::PlayerPrefs;

namespace {

// The tests press buttons by invoking their `onClick` hooks directly, so no window has to be
// opened and no pointer event simulated first. Icons are compared as sprite pointers: a switch has
// to show the very asset the panel data lists.
class ShellContentTest : public gametest::GameFixture {
 protected:
  void Press(const std::string& path) { Get<engine::Button>(path)->onClick.Invoke(); }
  engine::Sprite* Icon(const std::string& name) const {
    return Get<engine::Image>("Canvas/SettingsWindow/" + name + "/Icon")->sprite;
  }
};

TEST_F(ShellContentTest, TheSettingsButtonsSwitchWithTheirPanelIcons) {
  Launch();
  Frames(2);
  const CD_Panel& panel = *Asset<CD_Panel>("CD_Panel");
  auto& music = *Get<engine::AudioSource>("Music");
  ASSERT_NE(music.clip, nullptr);
  EXPECT_TRUE(music.loop);
  EXPECT_TRUE(music.isPlaying());
  // All three switches are expected to start on, so the first press of each one below turns it
  // off.
  EXPECT_EQ(Icon("Music"), panel.musicSpriteOn);
  EXPECT_EQ(Icon("Sound"), panel.soundSpriteOn);
  EXPECT_EQ(Icon("Vibration"), panel.vibrationSpriteOn);

  // The three switches act in different places: music stops its own source, sound takes the
  // listener's volume to zero, and vibration clears a flag in the preferences asset.
  Press("Canvas/SettingsWindow/Music");
  EXPECT_EQ(Icon("Music"), panel.musicSpriteOff);
  EXPECT_FALSE(music.isPlaying());
  Press("Canvas/SettingsWindow/Sound");
  EXPECT_EQ(Icon("Sound"), panel.soundSpriteOff);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  Press("Canvas/SettingsWindow/Vibration");
  EXPECT_EQ(Icon("Vibration"), panel.vibrationSpriteOff);
  EXPECT_FALSE(Asset<GamePreferences>("GamePreferences")->Vibration);

  Press("Canvas/SettingsWindow/Credits");
  EXPECT_TRUE(Get<engine::Window>("Canvas/CreditsWindow")->isOn());
  Press("Canvas/SettingsWindow/Language");
  EXPECT_TRUE(Get<engine::Window>("Canvas/LanguageWindow")->isOn());
}

TEST_F(ShellContentTest, VibrationSwitchedOffKeepsAPurchaseFromVibrating) {
  Launch();
  ToFrame(81);  // the build shop is open from frame 80
  Press("Canvas/SettingsWindow/Vibration");
  // The money is set once and has to cover both purchases of this test.
  Asset<RD_IdleData>("RD_IdleData")->moneyAmountDouble = 1000.0;
  Build::Instance()->BuildButton(0);
  // The stored count proves that the purchase went through. Without it, a refused purchase would
  // also leave the vibrator silent and the next check would pass for the wrong reason.
  EXPECT_EQ(PlayerPrefs::GetInt("build_count0"), 1) << "bought";
  EXPECT_TRUE(vibrator.calls().empty());
  Press("Canvas/SettingsWindow/Vibration");
  Build::Instance()->BuildButton(0);
  // Exactly one call: the purchase made while the switch was off is not made up for later.
  EXPECT_EQ(vibrator.calls().size(), 1u);
}

TEST_F(ShellContentTest, CreditsNameTheGameAndEveryLibraryWithItsLicence) {
  Launch();
  Frames(1);
  const CD_Panel& panel = *Asset<CD_Panel>("CD_Panel");
  EXPECT_EQ(Get<engine::Text>("Canvas/CreditsWindow/Title")->text, panel.gameName);
  EXPECT_EQ(Get<engine::Image>("Canvas/CreditsWindow/Logo")->sprite, panel.gameLogo);
  int rows = 0;
  // The rows are counted until the first missing number, so a gap in the numbering ends the loop
  // early. The minimum after the loop catches that, and also the case of no rows, where the loop
  // would check nothing.
  for (int i = 0; Exists("Canvas/CreditsWindow/Row" + std::to_string(i)); ++i, ++rows) {
    const std::string row = Get<engine::Text>("Canvas/CreditsWindow/Row" + std::to_string(i))->text;
    EXPECT_TRUE(row.find("License") != std::string::npos ||
                row.find("public domain") != std::string::npos)
        << row;
  }
  EXPECT_GE(rows, 8);
  EXPECT_NE(Get<engine::Text>("Canvas/LanguageWindow/EnglishLabel")->text.find("English"),
            std::string::npos);
}

TEST_F(ShellContentTest, TheTutorialPagesShowTheirDataAndOnePageHasAFlipBook) {
  Launch();
  Frames(1);
  const auto& items = Asset<CD_TutorialData>("CD_TutorialData")->tutorialItems;
  ASSERT_GE(items.size(), 4u);
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string page = "Canvas/Tutorial/Page" + std::to_string(i);
    EXPECT_EQ(Get<engine::Text>(page + "/Title")->text, items[i].title);
    EXPECT_EQ(Get<engine::Text>(page + "/Desc")->text, items[i].desc);
    // Checked before the comparison below, which would otherwise also pass with two null sprites.
    ASSERT_NE(items[i].avatar, nullptr);
    if (i != 1) {  // the flip-book page shows its frames instead
      EXPECT_EQ(Get<engine::Image>(page + "/Avatar")->sprite, items[i].avatar) << page;
    }
  }
  // Pages are numbered from 0, so the number equal to the item count must be free: with 4 items
  // there is no Page4.
  EXPECT_FALSE(Exists("Canvas/Tutorial/Page" + std::to_string(items.size())));
  // The press at work, on the carrying page.
  Get<TutorialManager>("TutorialManager")->TipsButton();
  // The press above moved the tutorial from page 0 to page 1. The flip-book sits on the same
  // object as the image whose sprite it changes.
  auto& avatar = *Get<engine::Image>("Canvas/Tutorial/Page1/Avatar");
  const auto& frames = Get<GIFSprite>("Canvas/Tutorial/Page1/Avatar")->sprites;
  // Four sprites at 6 a second make a cycle of 40 frames, so the 10 frames below cannot bring the
  // first sprite round again.
  ASSERT_EQ(frames.size(), 4u);
  Frames(1);
  engine::Sprite* first = avatar.sprite;
  Frames(10);  // a sixth of a second at 6 frames a second
  EXPECT_NE(avatar.sprite, first);
}

TEST_F(ShellContentTest, OfflineShowsTheBannerWhoseRetryHidesItOnceBackOnline) {
  bool online = false;
  // The probe reads `online` by reference, so the later change is seen without setting a new
  // probe. It is installed before the launch, so that the game starts offline. The previous probe
  // must be put back before `online` goes out of scope; the checks in between are EXPECTs, which
  // do not leave the test early.
  const auto previous = engine::SetReachabilityProbe([&online] { return online; });
  Launch();
  Frames(1);
  EXPECT_TRUE(Find("Canvas/ConnectionBanner")->activeSelf());
  online = true;
  Press("Canvas/ConnectionBanner/Retry");
  // No frame runs after the press, so the retry itself has to hide the banner.
  EXPECT_FALSE(Find("Canvas/ConnectionBanner")->activeSelf());
  EXPECT_FALSE(Find("Canvas/FPS")->activeSelf()) << "a developer's switch";
  engine::SetReachabilityProbe(previous);
}

}  // namespace
