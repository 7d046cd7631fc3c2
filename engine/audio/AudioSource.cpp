/*
 * Starts and stops sounds on the global mixer and tracks by its own clock how long they last. One
 * main voice can be restarted, looped and stopped, while one-shots overlap freely in a list. The
 * mixer never reports back, so Update alone decides when a sound has ended. Disabling the
 * component stops both kinds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

uint64_t NextPlayId() {
  static uint64_t next = 0;
  // Incremented before it is returned, so the first id is 1 and 0 is never handed out.
  return ++next;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

}  // namespace

float AudioSource::Duration(const AudioClip& c) const {
  const float p = std::fabs(pitch);
  // A negative pitch counts by its magnitude. At pitch 2 a 3 second clip lasts 1.5 seconds; at
  // pitch 0 it never ends by itself.
  return p > 0.0f ? c.length() / p : INFINITY;
}

uint64_t AudioSource::StartVoice(const AudioClip& c, float vol, bool oneShot, bool looping) {
  AudioPlayback playback;
  playback.id = NextPlayId();
  playback.clip = &c;
  playback.volume = Clamp01(vol);
  playback.pitch = pitch;
  playback.loop = looping;
  playback.oneShot = oneShot;
  playback.sourcePath = PathOf(gameObject());
  AudioListener::mixer().Play(playback);
  return playback.id;
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  // The old voice must be stopped before playId_ is overwritten, or its id would be lost.
  if (playing_) AudioListener::mixer().Stop(playId_);
  playId_ = StartVoice(*clip, volume, false, loop);
  playing_ = true;
  time_ = 0.0f;
}

void AudioSource::Stop() {
  if (playing_) AudioListener::mixer().Stop(playId_);
  playing_ = false;
  time_ = 0.0f;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  oneShots_.push_back(
      {StartVoice(*oneShot, volume * volumeScale, true, false), Duration(*oneShot)});
}

bool AudioSource::isPlaying() const {
  return playing_ || !oneShots_.empty();
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  for (const OneShot& s : oneShots_) AudioListener::mixer().Stop(s.id);
  oneShots_.clear();
}

void AudioSource::Update() {
  if (AudioListener::paused()) return;
  const float dt = Time::unscaledDeltaTime();
  if (playing_) {
    time_ += dt * std::fabs(pitch);
    if (clip && time_ >= clip->length()) {
      // Wrapping keeps the overshoot: 2.5 seconds into a 2 second clip becomes 0.5. A clip of zero
      // length ends even when looping, since fmod by zero gives NaN.
      if (loop && clip->length() > 0.0f)
        time_ = std::fmod(time_, clip->length());
      else
        playing_ = false;
    }
  }
  // The pitch was already divided out when the one-shot started, so plain time is subtracted and
  // later pitch changes do not alter it.
  for (OneShot& s : oneShots_) s.remaining -= dt;
  std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0.0f; });
}

}  // namespace engine
