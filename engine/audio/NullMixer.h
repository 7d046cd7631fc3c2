#pragma once
// The mixer of a headless run: every request is dropped.

#include "engine/audio/AudioMixer.h"

namespace engine {

class NullMixer : public AudioMixer {
 public:
  void Play(const AudioPlayback&) override {}
  void Stop(uint64_t) override {}
  void SetPaused(bool) override {}
  void SetMasterVolume(float) override {}
};

}  // namespace engine
