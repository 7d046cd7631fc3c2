#pragma once
// The global audio output: pause and master volume for every sound, and the
// mixer that sounds go to (a null mixer until the front end or a test sets one).

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioListener {
 public:
  // While paused no source advances and nothing is heard; sources that are
  // playing stay playing.
  static void SetPause(bool paused);
  static bool paused();
  // Clamped to 0..1 (NaN reads 0).
  static void SetVolume(float volume);
  static float volume();

  static AudioMixer& mixer();
  // nullptr goes back to the null mixer. The caller keeps the mixer alive while set.
  static void SetMixer(AudioMixer* mixer);
  // Unpaused, volume 1, null mixer.
  static void Reset();
};

}  // namespace engine
