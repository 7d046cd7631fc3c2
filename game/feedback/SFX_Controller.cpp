/*
 * Plays the game's stock sounds from audio sources held as references. Most methods pass their
 * source to PlayIfSet, which drops the request while QuietFeedback is active or when the reference
 * is empty. The pickup sound is handled apart, because its pitch depends on the column and must be
 * set on the source before it starts.
 */
#include "game/feedback/SFX_Controller.h"

#include <algorithm>
#include <cmath>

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
void SFX_Controller::PlayChopSound() {
  PlayIfSet(chopSFX);
}
void SFX_Controller::PlayClankSound() {
  PlayIfSet(clankSFX);
}
void SFX_Controller::PlayHandOverSound() {
  PlayIfSet(handOverSFX);
}
void SFX_Controller::PlayCashSound() {
  PlayIfSet(cashSFX);
}
void SFX_Controller::PlayUnlockSound() {
  PlayIfSet(unlockSFX);
}
void SFX_Controller::PlayBuildingSound() {
  PlayIfSet(buildingSFX);
}
void SFX_Controller::PlayEnemyPopSound() {
  PlayIfSet(enemyPopSFX);
}
void SFX_Controller::PlayCannonSound() {
  PlayIfSet(cannonSFX);
}

float SFX_Controller::PickupPitch(int32_t columnHeight) const {
  // Negative or NaN values from content read as no climb.
  const float top = pickupMaxSemitones > 0.0f ? pickupMaxSemitones : 0.0f;
  // One item gives 0 semitones. With the defaults, 4 items give 3 semitones and a pitch of
  // 2^(3/12), about 1.19; from 13 items on the ceiling of 12 holds the pitch at 2.
  float semitones = static_cast<float>(std::max(columnHeight - 1, 0)) * pickupSemitonesPerItem;
  // The negated test also catches NaN, which a plain semitones <= 0 would let through.
  if (!(semitones > 0.0f)) semitones = 0.0f;
  return std::exp2(std::min(semitones, top) / 12.0f);
}

void SFX_Controller::PlayPickupSound(int32_t columnHeight) {
  engine::AudioSource* s = pickupSFX.get();
  if (!s) return;
  // The pitch stays on the source after playing, so it is set anew for each pickup.
  s->pitch = PickupPitch(columnHeight);
  s->Play();
}
