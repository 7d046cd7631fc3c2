// Each action's cue on the island: its sound when the SFX flag is set, its
// vibration when the Vibration flag is set, and the pickup tick's climb.

#include "game/feedback/ActionFeedback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/combat/CannonController.h"
#include "game/combat/EnemyHp.h"
#include "game/core/GamePreferences.h"
#include "game/feedback/SFX_Controller.h"
#include "game/resources/PurchasableItem.h"
#include "game/shell/SettingsManager.h"
#include "tests/game/GameFixture.h"

namespace {

// Launches the whole game for each test and checks which sounds and vibrations come out of it.
// Cues are fired straight on ActionFeedback or through the game code that leads to them, then the
// mixer's played sources and the vibrator's durations are compared with exact lists. The sound and
// vibration flags sit in one shared GamePreferences asset, which a test changes in place.
class ActionFeedbackTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    Frames(2);
    // Anything recorded during launch and the first two frames is dropped here, since one leftover
    // entry would break the exact comparisons.
    mixer.Clear();
    vibrator.Clear();
  }
  GamePreferences& flags() const { return *Asset<GamePreferences>("GamePreferences"); }
  // Each recorded vibrator call adds an entry, so an empty result means the device was not called
  // at all.
  std::vector<int64_t> Vibrations() const {
    std::vector<int64_t> out;
    for (const auto& c : vibrator.calls()) out.push_back(c.milliseconds);
    return out;
  }
};

struct Cue {
  const char* action;
  std::function<void(ActionFeedback&)> call;
  const char* source;
  // Empty means the action must not vibrate, not that vibration goes unchecked.
  std::vector<int64_t> vibration;
};

TEST_F(ActionFeedbackTest, EachActionPlaysItsOwnClipAndTheTableHaptics) {
  const Cue cues[] = {
      {"chop", [](ActionFeedback& f) { f.Chop(); }, "SFX/Chop", {}},
      {"clank", [](ActionFeedback& f) { f.Clank(); }, "SFX/Clank", {}},
      {"pickup", [](ActionFeedback& f) { f.Pickup(3); }, "SFX/Pickup", {}},
      {"hand over", [](ActionFeedback& f) { f.HandOver(); }, "SFX/HandOver", {}},
      {"sale", [](ActionFeedback& f) { f.Sale(); }, "SFX/Cash", {40}},
      {"unlock", [](ActionFeedback& f) { f.Unlock(); }, "SFX/Unlock", {100}},
      {"can't pay", [](ActionFeedback& f) { f.CantPay(); }, "SFX/Fail", {}},
      {"building", [](ActionFeedback& f) { f.Building(); }, "SFX/Building", {}},
      {"enemy", [](ActionFeedback& f) { f.EnemyDefeated(); }, "SFX/EnemyPop", {}},
      {"cannon", [](ActionFeedback& f) { f.CannonShot(); }, "SFX/Cannon", {}},
      {"tap", [](ActionFeedback& f) { f.Tap(); }, "SFX/Click", {}},
  };
  ActionFeedback* feedback = ActionFeedback::Instance();
  ASSERT_EQ(feedback, Get<ActionFeedback>("Feedback")) << "the island's own";
  std::vector<std::string> clips;
  for (const Cue& cue : cues) {
    // Cleared for each cue, so that events()[0] further down belongs to this cue and not to the
    // one before it.
    mixer.Clear();
    vibrator.Clear();
    cue.call(*feedback);
    ASSERT_EQ(PlayedSources(), std::vector<std::string>{cue.source}) << cue.action;
    EXPECT_EQ(Vibrations(), cue.vibration) << cue.action;
    clips.push_back(mixer.events()[0].clipName);
  }
  std::sort(clips.begin(), clips.end());
  // std::unique only drops equal neighbours, hence the sort; it returns the end only when no two
  // cues share a clip.
  EXPECT_EQ(std::unique(clips.begin(), clips.end()), clips.end()) << "a clip of its own each";

  // The flags are tested for each half on its own.
  flags().SFX = false;
  mixer.Clear();
  vibrator.Clear();
  // Unlock and Sale are the two cues in the table with both a sound and a vibration, so muting one
  // half leaves the other to observe.
  feedback->Unlock();
  EXPECT_TRUE(PlayedSources().empty());
  EXPECT_EQ(Vibrations(), std::vector<int64_t>{100});
  flags().SFX = true;
  flags().Vibration = false;
  // The mixer needs no clear: the muted Unlock left it empty.
  vibrator.Clear();
  feedback->Sale();
  EXPECT_EQ(PlayedSources(), std::vector<std::string>{"SFX/Cash"});
  EXPECT_TRUE(vibrator.calls().empty());
}

TEST_F(ActionFeedbackTest, TheSettingsVibrationSwitchStopsTheHaptics) {
  auto* settings = Get<SettingsManager>("SettingsManager");
  // Nothing is cleared after this call, so the final sound check also requires the switch itself
  // to stay silent.
  settings->VibrationControl();
  ASSERT_FALSE(settings->isVibration);
  ActionFeedback::Instance()->Unlock();
  EXPECT_TRUE(vibrator.calls().empty());
  EXPECT_EQ(PlayedSources(), std::vector<std::string>{"SFX/Unlock"});
}

TEST_F(ActionFeedbackTest, WithoutPreferencesNothingPlays) {
  // A component added in code has none of the scene's references set, so both a sound-only cue and
  // one that also vibrates must cope with that.
  auto* bare = runtime->scene().CreateObject("Bare")->AddComponent<ActionFeedback>();
  bare->Chop();
  bare->Unlock();
  EXPECT_TRUE(PlayedSources().empty());
  EXPECT_TRUE(vibrator.calls().empty());
}

TEST_F(ActionFeedbackTest, ThePickupTickClimbsASemitoneAnItemUpToAnOctave) {
  SFX_Controller* sfx = Get<SFX_Controller>("SFX");
  const float semitone = std::exp2(1.0f / 12.0f);
  struct Case {
    int32_t height;
    float pitch;
  };
  // Height n is raised n - 1 semitones: 2 gives 2^(1/12), about 1.06, and 7 gives six semitones,
  // about 1.41. 13 reaches the octave exactly, and 40 would be 39 semitones but is held at 12.
  // Height 0 must not drop below the normal pitch.
  for (const Case& c : {Case{0, 1.0f}, Case{1, 1.0f}, Case{2, semitone}, Case{7, std::exp2(0.5f)},
                        Case{13, 2.0f}, Case{40, 2.0f}}) {
    mixer.Clear();
    ActionFeedback::Instance()->Pickup(c.height);
    ASSERT_EQ(PlayedSources().size(), 1u) << c.height;
    EXPECT_NEAR(mixer.events().back().pitch, c.pitch, 1e-4f) << c.height;
  }
  // Content that asks for no climb (or nonsense) gets none.
  sfx->pickupSemitonesPerItem = NAN;
  EXPECT_EQ(sfx->PickupPitch(9), 1.0f);
  sfx->pickupSemitonesPerItem = 2.0f;
  // At 2 semitones an item, height 9 would climb 16. Capping that at -5 would lower the pitch to
  // about 0.75, so a negative limit has to count as no climb.
  sfx->pickupMaxSemitones = -5.0f;
  EXPECT_EQ(sfx->PickupPitch(9), 1.0f);
}

}  // namespace

// The game's own callers: a defeated enemy pops once, the cliff's cannon booms
// at each shot.
TEST_F(ActionFeedbackTest, EnemiesPopOnceAndTheCannonBoomsPerShot) {
  auto* bug = runtime->scene().CreateObject("Bug")->AddComponent<EnemyHp>();
  bug->Dmg(bug->EnemyHP);
  Frames(3);
  EXPECT_EQ(PlayedSources(), std::vector<std::string>{"SFX/EnemyPop"}) << "once, not every frame";
  Get<PurchasableItem>("Cliff/Platform")->OnPurchased();  // the zone opens on purchase
  // Cleared after the purchase, so that only sounds from the cannon onwards are counted.
  mixer.Clear();
  auto* cannon = Get<CannonController>("Cliff/Cannon");
  cannon->ButtonFire();  // a shot as the button goes down
  cannon->ButtonUp();
  // Long enough for a further shot to show up if firing went on after the button was released.
  Frames(120);
  EXPECT_EQ(PlayedSources(), std::vector<std::string>{"SFX/Cannon"});
}
