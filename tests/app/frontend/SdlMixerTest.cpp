/*
 * Checks the mixer's output sample by sample: each test starts voices on short constant or ramp
 * clips, pulls frames by hand, and compares them with values worked out from volume, pitch and
 * clip length.
 */
#include "app/frontend/SdlMixer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

using driftwood::SdlMixer;

namespace {

// Mono clips mixed into a mono "device" at the clip's rate, so samples pass through.
struct MixerFixture : ::testing::Test {
  MixerFixture() { mixer.SetFormatForTesting(1, 100); }
  // Only the clip's address is stored, so the clip must stay alive while its voice can still be
  // mixed.
  engine::AudioPlayback Voice(uint64_t id, const engine::AudioClip& clip, float volume = 1.0f,
                              bool loop = false) {
    engine::AudioPlayback p;
    p.id = id;
    p.clip = &clip;
    p.volume = volume;
    p.loop = loop;
    return p;
  }
  std::vector<float> Mix(int frames) {
    // One float per frame is enough only because the format has one channel.
    std::vector<float> out(static_cast<size_t>(frames));
    mixer.Mix(out.data(), frames);
    return out;
  }
  SdlMixer mixer;
  std::unique_ptr<engine::AudioClip> half =
      engine::AudioClip::Create("half", 1, 100, std::vector<float>(4, 0.5f));
  std::unique_ptr<engine::AudioClip> loud =
      engine::AudioClip::Create("loud", 1, 100, std::vector<float>(2, 0.9f));
};

TEST_F(MixerFixture, VoicesSumAtTheirVolumesClipAndEndWithTheirClip) {
  mixer.Play(Voice(1, *half));
  mixer.Play(Voice(2, *loud, 1.0f));
  const auto out = Mix(6);
  // 0.5 + 0.9 clipped to 1, then the longer clip alone, then silence.
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[1], 1.0f);
  EXPECT_FLOAT_EQ(out[2], 0.5f);
  EXPECT_FLOAT_EQ(out[3], 0.5f);
  EXPECT_FLOAT_EQ(out[4], 0.0f);
  EXPECT_EQ(mixer.voices(), 0);
}

TEST_F(MixerFixture, PauseHoldsThePlaceMasterVolumeScalesAndStopEndsOneVoice) {
  mixer.Play(Voice(1, *half, 0.5f, true));
  mixer.Play(Voice(2, *loud));
  mixer.SetPaused(true);
  EXPECT_FLOAT_EQ(Mix(3)[0], 0.0f);
  EXPECT_EQ(mixer.voices(), 2);  // nothing advanced while paused
  mixer.SetPaused(false);
  mixer.SetMasterVolume(0.5f);
  // Both voices are still at their first sample after the pause, so without this the first output
  // would be 0.125 + 0.9 * 0.5 = 0.575.
  mixer.Stop(2);
  const auto out = Mix(8);
  // Sample 0.5 * voice 0.5 * master 0.5 = 0.125; eight frames play the four-sample clip twice.
  for (float v : out) EXPECT_FLOAT_EQ(v, 0.125f);  // the loop keeps going
  EXPECT_EQ(mixer.voices(), 1);
}

TEST_F(MixerFixture, PitchTwoPlaysAClipInHalfTheFrames) {
  auto ramp = engine::AudioClip::Create("ramp", 1, 100, {0.0f, 0.2f, 0.4f, 0.6f});
  auto p = Voice(1, *ramp);
  p.pitch = 2.0f;
  mixer.Play(p);
  // Steps of two read samples 0 and 2; the third frame would need sample 4, past the end, so it is
  // silent.
  const auto out = Mix(3);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[1], 0.4f);
  EXPECT_FLOAT_EQ(out[2], 0.0f);
}

}  // namespace
