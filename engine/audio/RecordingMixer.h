#pragma once
// A mixer that writes down what it is asked, with the frame it happened in.

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class RecordingMixer : public AudioMixer {
 public:
  enum class Kind { Play, PlayOneShot, Stop, Pause, Resume, MasterVolume };
  struct Event {
    Kind kind;
    int frame;
    std::string sourcePath;
    std::string clipName;
    float volume = 0.0f;  // the source's volume, or the master volume
    float pitch = 0.0f;
    bool loop = false;
    uint64_t id = 0;
  };

  void Play(const AudioPlayback& playback) override;
  void Stop(uint64_t id) override;
  void SetPaused(bool paused) override;
  void SetMasterVolume(float volume) override;

  const std::vector<Event>& events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<Event> events_;
};

}  // namespace engine
