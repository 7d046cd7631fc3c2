#include "game/feedback/SFX_Controller.h"

#include "engine/audio/AudioSource.h"
#include "game/feedback/QuietFeedback.h"

namespace {
void PlayIfSet(const engine::Ref<engine::AudioSource>& source) {
  if (QuietFeedback::active()) return;
  if (engine::AudioSource* s = source.get()) s->Play();
}
}  // namespace

void SFX_Controller::PlayClickSound() {
  PlayIfSet(clickSFX);
}
void SFX_Controller::PlaySuccessSound() {
  PlayIfSet(successSFX);
}
void SFX_Controller::PlayFailSound() {
  PlayIfSet(failSFX);
}
void SFX_Controller::PlayBonusSound() {
  PlayIfSet(bonusSFX);
}
void SFX_Controller::PlaySpesificSFX(engine::AudioSource* audio) {
  audio->Play();
}
