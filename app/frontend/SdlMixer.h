#pragma once
// The sound of the window: a small mixer over SDL's audio callback. Each clip is
// converted once to the device's format (float, its rate and channels); every
// playing voice is summed at its volume and pitch, then the master volume is
// applied and the sum clipped. While paused nothing advances and silence plays.
// A device that does not open means silence, with one log line.

#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace driftwood {

class SdlMixer : public engine::AudioMixer {
 public:
  SdlMixer() = default;
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  // Opens the default output; false (and silent from then on) when it cannot.
  bool Open();
  bool open() const { return device_ != 0; }

  void Play(const engine::AudioPlayback& playback) override;
  void Stop(uint64_t id) override;
  void SetPaused(bool paused) override;
  void SetMasterVolume(float volume) override;

  int voices() const;
  // Mixes `frames` frames into `out` (device channels, interleaved). The audio
  // thread calls it; tests call it directly on a mixer that has no device.
  void Mix(float* out, int frames);
  // For tests: mix as if the device were `channels` at `frequency`.
  void SetFormatForTesting(int channels, int frequency);

 private:
  struct Samples {
    std::vector<float> data;  // device channels, device rate
  };
  struct Voice {
    uint64_t id;
    std::shared_ptr<const Samples> samples;
    double position;  // frames
    float volume, pitch;
    bool loop;
  };
  std::shared_ptr<const Samples> Convert(const engine::AudioClip& clip);
  static void Callback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  int channels_ = 2;
  int frequency_ = 48000;
  std::map<const engine::AudioClip*, std::shared_ptr<const Samples>> converted_;
  std::vector<Voice> voices_;
  bool paused_ = false;
  float master_ = 1.0f;
};

}  // namespace driftwood
