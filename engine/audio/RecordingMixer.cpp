/*
 * Appends one event per mixer request to a single list in call order, stamped with the frame count
 * at that moment.
 */
#include "engine/audio/RecordingMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace engine {

void RecordingMixer::Play(const AudioPlayback& p) {
  // A playback without a clip is still recorded, with an empty clip name.
  events_.push_back({p.oneShot ? Kind::PlayOneShot : Kind::Play, Time::frameCount(), p.sourcePath,
                     p.clip ? p.clip->name() : "", p.volume, p.pitch, p.loop, p.id});
}

void RecordingMixer::Stop(uint64_t id) {
  events_.push_back({Kind::Stop, Time::frameCount(), "", "", 0.0f, 0.0f, false, id});
}

void RecordingMixer::SetPaused(bool paused) {
  // Fields left out here keep their Event defaults.
  events_.push_back({paused ? Kind::Pause : Kind::Resume, Time::frameCount(), "", ""});
}

void RecordingMixer::SetMasterVolume(float volume) {
  events_.push_back({Kind::MasterVolume, Time::frameCount(), "", "", volume});
}

}  // namespace engine
