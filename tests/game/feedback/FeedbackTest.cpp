// Sounds, effects and vibration on request.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/device/RecordingVibrator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/RunContext.h"
#include "engine/runtime/Runtime.h"
#include "game/feedback/SFX_Controller.h"
#include "game/feedback/VFX_Controller.h"
#include "game/feedback/Vibration.h"

namespace {

// Checks the sound, effect and vibration helpers one at a time, on a small hand-built setup
// instead of the game's scene. Where a device is involved, a recorder is handed over through
// RunSettings and a RunContext, which must exist before the helper is called.
TEST(FeedbackTest, NamedSoundsPlayTheirSourceWhenSet) {
  engine::RecordingMixer mixer;
  engine::RunSettings settings;
  settings.mixer = &mixer;
  // Declared after the recorder and before the runtime: locals are destroyed in reverse, so the
  // mixer outlives everything that may still use it.
  const engine::RunContext run(settings);
  engine::Runtime runtime;
  auto* sfx = runtime.scene().CreateObject("SFX")->AddComponent<SFX_Controller>();
  engine::AudioClip click;
  click.SetName("click.wav");
  auto* source = runtime.scene().CreateObject("Click")->AddComponent<engine::AudioSource>();
  source->clip = &click;
  sfx->clickSFX = source;
  sfx->PlayClickSound();
  sfx->PlaySuccessSound();  // unset: nothing
  std::vector<std::string> played;
  // The mixer records other kinds of event too, so only Play entries are compared.
  for (const auto& e : mixer.events()) {
    if (e.kind == engine::RecordingMixer::Kind::Play) played.push_back(e.clipName);
  }
  EXPECT_EQ(played, std::vector<std::string>{"click.wav"});
}

TEST(FeedbackTest, EffectListsStartEveryEntryWhateverTheIndex) {
  engine::Runtime runtime;
  auto* vfx = VFX_Controller::Instance();
  VFX_Controller::EffectList three;
  for (int i = 0; i < 3; ++i) {
    three.emplace_back(runtime.scene().CreateObject("Fx")->AddComponent<engine::ParticleSystem>());
  }
  // Index 1 would start just the middle effect if it selected anything; callers cannot use it to
  // pick one.
  vfx->PlaySpesificVFX(three, 1);
  for (auto& p : three) EXPECT_TRUE(p->isPlaying());
  vfx->PlaySuccessVFX();  // an empty list does nothing
}

TEST(FeedbackTest, VibrationGoesToTheDevice) {
  engine::RecordingVibrator vibrator;
  engine::RunSettings settings;
  settings.vibrator = &vibrator;
  const engine::RunContext run(settings);
  Vibration::Vibrate(200);
  Vibration::Vibrate({0, 100, 50}, -1);
  Vibration::Cancel();
  EXPECT_TRUE(Vibration::HasVibrator());
  // Counted after HasVibrator, so merely asking must not be recorded as a call.
  ASSERT_EQ(vibrator.calls().size(), 3u);
  EXPECT_EQ(vibrator.calls()[0].milliseconds, 200);
  EXPECT_EQ(vibrator.calls()[1].pattern, (std::vector<int64_t>{0, 100, 50}));
  EXPECT_EQ(vibrator.calls()[2].kind, engine::RecordingVibrator::Kind::Cancel);
}

}  // namespace
