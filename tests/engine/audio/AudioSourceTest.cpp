/*
 * Checks when a source starts, holds and ends, by reading the events a recording mixer keeps next
 * to the source's own state. The fixture hands the mixer to a RunContext, builds a runtime and
 * places one source at SFX/Click. Tests then call the source and step the runtime in frames of 0.1
 * seconds. Clips have 100 frames per second, so expected end times follow from frame count and
 * pitch.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/runtime/RunContext.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

using Kind = RecordingMixer::Kind;

struct AudioScene : ::testing::Test {
  // The order matters: run is given the mixer's address, so the mixer must be built first and
  // destroyed last.
  RecordingMixer mixer;
  RunContext run{Sounds(mixer)};
  Runtime runtime;
  // One second at 100 frames per second.
  std::unique_ptr<AudioClip> clip =
      AudioClip::Create("click.wav", 1, 100, std::vector<float>(100, 0.0f));
  // Half a second long.
  std::unique_ptr<AudioClip> coin = AudioClip::Create("coin", 1, 100, std::vector<float>(50, 0.0f));
  AudioSource* source = nullptr;

  static RunSettings Sounds(RecordingMixer& mixer) {
    RunSettings settings;
    settings.mixer = &mixer;
    return settings;
  }

  void SetUp() override {
    // Tests index events from 0, so anything recorded before this point has to go.
    mixer.Clear();
    GameObject* sfx = runtime.scene().CreateObject("SFX");
    GameObject* o = runtime.scene().CreateObject("Click", &sfx->transform());
    source = o->AddComponent<AudioSource>();
    // Leaves the first Play to the test itself.
    source->playOnAwake = false;
    source->clip = clip.get();
    source->volume = 0.8f;
    source->pitch = 1.5f;
  }
};

TEST_F(AudioScene, PlayIsRecordedWithFramePathClipVolumeAndPitch) {
  runtime.Run(3, 0.1);
  source->Play();
  ASSERT_EQ(mixer.events().size(), 1u);
  const auto& e = mixer.events()[0];
  EXPECT_EQ(e.kind, Kind::Play);
  EXPECT_EQ(e.frame, 3);
  EXPECT_EQ(e.sourcePath, "SFX/Click");
  EXPECT_EQ(e.clipName, "click.wav");
  EXPECT_FLOAT_EQ(e.volume, 0.8f);
  EXPECT_FLOAT_EQ(e.pitch, 1.5f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioScene, StopsByItselfAfterTheClipAtItsPitchAndPlayRestarts) {
  source->Play();
  runtime.Run(6, 0.1);  // 0.6 s at pitch 1.5 = 0.9 s of clip
  EXPECT_TRUE(source->isPlaying());
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0.0f) << "play starts from the beginning";
  // Play, Stop, Play: restarting ends the running sound first, and that Stop carries the id of the
  // first Play.
  ASSERT_EQ(mixer.events().size(), 3u);
  EXPECT_EQ(mixer.events()[1].kind, Kind::Stop);
  EXPECT_EQ(mixer.events()[1].id, mixer.events()[0].id);
  // 0.7 s at pitch 1.5 is 1.05 s of clip, just past its one second.
  runtime.Run(7, 0.1);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  runtime.Run(20, 0.1);
  EXPECT_TRUE(source->isPlaying()) << "a loop keeps going";
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioScene, PausedListenerHoldsPlaybackAndTimeScaleDoesNot) {
  source->pitch = 1.0f;
  source->Play();
  AudioListener::SetPause(true);
  // Two seconds pass, twice the clip's length, yet the position stays at 0.
  runtime.Run(20, 0.1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  AudioListener::SetPause(false);
  runtime.time().timeScale = 0.0f;
  // 1.1 s at pitch 1 finishes the clip even though game time stands still.
  runtime.Run(11, 0.1);
  EXPECT_FALSE(source->isPlaying()) << "sound runs on real time";
  EXPECT_EQ(mixer.events()[1].kind, Kind::Pause);
  EXPECT_EQ(mixer.events()[2].kind, Kind::Resume);
}

TEST_F(AudioScene, SoundOffSilencesEverythingAndSoundOnRestoresVolumeOne) {
  AudioListener::SetPause(true);
  AudioListener::SetVolume(0.0f);
  EXPECT_TRUE(AudioListener::paused());
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  AudioListener::SetPause(false);
  AudioListener::SetVolume(1.0f);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  // Volume above 1 is clamped.
  AudioListener::SetVolume(7.0f);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_EQ(mixer.events().back().kind, Kind::MasterVolume);
}

TEST_F(AudioScene, PlayOnAwakeDisableAndOneShots) {
  GameObject* music = runtime.scene().CreateObject("Music");
  // Inactive before the component is added, so the clip and loop are in place when the source is
  // first enabled.
  music->SetActive(false);
  auto* m = music->AddComponent<AudioSource>();
  m->clip = clip.get();
  m->loop = true;
  music->SetActive(true);
  EXPECT_TRUE(m->isPlaying()) << "plays when enabled";
  music->SetActive(false);
  EXPECT_FALSE(m->isPlaying());
  m->Play();
  EXPECT_FALSE(m->isPlaying()) << "an inactive source plays nothing";

  source->PlayOneShot(coin.get(), 0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(mixer.events().back().kind, Kind::PlayOneShot);
  // The source's volume times the one-shot's scale: 0.8 * 0.5.
  EXPECT_FLOAT_EQ(mixer.events().back().volume, 0.4f);
  runtime.Run(6, 0.1);
  EXPECT_FALSE(source->isPlaying());

  source->clip = nullptr;
  mixer.Clear();
  source->Play();
  EXPECT_TRUE(mixer.events().empty());
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
