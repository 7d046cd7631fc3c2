#pragma once
// Where sounds go. Sources tell the mixer what starts and stops; the mixer of
// the front end plays them, the null mixer drops them and the recording mixer
// keeps a list for tests.

#include <cstdint>
#include <string>

namespace engine {

class AudioClip;

struct AudioPlayback {
  uint64_t id = 0;  // unique per start; Stop names it
  const AudioClip* clip = nullptr;
  float volume = 1.0f;  // the source's, before the master volume
  float pitch = 1.0f;
  bool loop = false;
  bool oneShot = false;
  std::string sourcePath;  // "Root/Child" of the source's object
};

class AudioMixer {
 public:
  virtual ~AudioMixer() = default;
  virtual void Play(const AudioPlayback& playback) = 0;
  virtual void Stop(uint64_t id) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
