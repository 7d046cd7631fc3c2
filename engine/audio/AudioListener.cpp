/*
 * Keeps the process-wide pause flag, master volume and current mixer, and forwards changes to that
 * mixer. The pointer is never null, because the built-in null mixer stands in when no other is
 * set.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/audio/NullMixer.h"
#include "engine/math/Math.h"

namespace engine {

namespace {
NullMixer gNull;
AudioMixer* gMixer = &gNull;
bool gPaused = false;
float gVolume = 1.0f;
}  // namespace

void AudioListener::SetPause(bool paused) {
  if (paused == gPaused) return;
  gPaused = paused;
  gMixer->SetPaused(paused);
}
bool AudioListener::paused() {
  return gPaused;
}
void AudioListener::SetVolume(float volume) {
  gVolume = std::isnan(volume) ? 0.0f : Clamp01(volume);
  gMixer->SetMasterVolume(gVolume);
}
float AudioListener::volume() {
  return gVolume;
}
AudioMixer& AudioListener::mixer() {
  return *gMixer;
}
void AudioListener::SetMixer(AudioMixer* mixer) {
  gMixer = mixer ? mixer : &gNull;
  // A newly set mixer has not seen earlier calls, so the current pause and volume are handed to it
  // here.
  gMixer->SetPaused(gPaused);
  gMixer->SetMasterVolume(gVolume);
}
void AudioListener::Reset() {
  gMixer = &gNull;
  gPaused = false;
  gVolume = 1.0f;
}

}  // namespace engine
