// The settings' sound and music switches on the island's real clips, heard
// through the window's mixer: sound off silences every effect and the music,
// music off stops only the music.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/frontend/SdlMixer.h"
#include "engine/audio/AudioListener.h"
#include "game/feedback/ActionFeedback.h"
#include "game/shell/SettingsManager.h"
#include "tests/game/GameFixture.h"

namespace {

class SoundSwitchesTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    out.SetFormatForTesting(2, 22050);
    Launch();
    engine::AudioListener::SetMixer(&out);
    Frames(2);
  }
  void TearDown() override {
    engine::AudioListener::SetMixer(nullptr);
    GameFixture::TearDown();
  }
  // The loudest sample of the next tenth of a second.
  float Loudness() {
    std::vector<float> buffer(2 * 2205);
    out.Mix(buffer.data(), 2205);
    float peak = 0.0f;
    for (float v : buffer) peak = std::max(peak, std::fabs(v));
    return peak;
  }
  // Each effect of the palette, one at a time, heard on its own.
  bool AnyEffectHeard() {
    bool heard = false;
    ActionFeedback* f = ActionFeedback::Instance();
    for (void (ActionFeedback::*cue)() :
         {&ActionFeedback::Chop, &ActionFeedback::Clank, &ActionFeedback::HandOver,
          &ActionFeedback::Sale, &ActionFeedback::Unlock, &ActionFeedback::CantPay,
          &ActionFeedback::Building, &ActionFeedback::EnemyDefeated, &ActionFeedback::CannonShot,
          &ActionFeedback::Tap}) {
      (f->*cue)();
      heard = heard || Loudness() > 0.01f;
    }
    f->Pickup(5);
    return heard || Loudness() > 0.01f;
  }
  driftwood::SdlMixer out;
};

TEST_F(SoundSwitchesTest, SoundOffSilencesTheWholePaletteAndMusicOffOnlyTheMusic) {
  auto* settings = Get<SettingsManager>("SettingsManager");
  ASSERT_GT(Loudness(), 0.01f) << "the music plays from the start";

  settings->MusicControl();  // music off
  ASSERT_FALSE(settings->isMusic);
  EXPECT_LT(Loudness(), 1e-6f);
  EXPECT_TRUE(AnyEffectHeard()) << "the effects still play without the music";
  ActionFeedback::Instance()->Chop();
  EXPECT_GT(Loudness(), 0.05f);

  settings->MusicControl();  // music back
  settings->SoundControl();  // sound off
  ASSERT_FALSE(settings->isSound);
  EXPECT_FALSE(AnyEffectHeard());
  EXPECT_LT(Loudness(), 1e-6f) << "nor the music";

  settings->SoundControl();  // sound back
  ActionFeedback::Instance()->Chop();
  EXPECT_GT(Loudness(), 0.05f);
}

}  // namespace
