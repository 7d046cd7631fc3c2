#pragma once
// Plays a clip at the source's volume and pitch. Play starts the clip from the
// beginning (again, if it was playing); a source that is not looping stops by
// itself when the clip has run through (length / |pitch| seconds of real time,
// not counting time while the listener is paused). PlayOneShot layers a clip
// on top without touching the main one. With playOnAwake the clip starts each
// time the source is enabled; disabling a source stops it.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClip* clip = nullptr;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = true;

  // Without a clip, or on a disabled source, nothing plays.
  void Play();
  void Stop();
  void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
  bool isPlaying() const;
  // Seconds into the main clip.
  float time() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct OneShot {
    uint64_t id;
    float remaining;  // seconds
  };
  float Duration(const AudioClip& c) const;
  uint64_t StartVoice(const AudioClip& c, float vol, bool oneShot, bool looping);

  bool playing_ = false;
  uint64_t playId_ = 0;
  float time_ = 0.0f;
  std::vector<OneShot> oneShots_;

  BOOST_DESCRIBE_CLASS(AudioSource, (), (clip, volume, pitch, loop, playOnAwake, Play, Stop), (),
                       ())
};

}  // namespace engine
