/*
 * Turns each game action into a call on the shared SFX_Controller, and a sale or an unlock also
 * into a vibration. Sound and Vibrates read the preferences afresh at each cue, so a changed flag
 * takes effect from the next action. The two gates are independent: with SFX off and Vibration on,
 * a sale is silent but still vibrates.
 */
#include "game/feedback/ActionFeedback.h"

#include "game/core/GamePreferences.h"
#include "game/feedback/SFX_Controller.h"
#include "game/feedback/Vibration.h"

// The pointer is tested first, so unset preferences read as off and are not dereferenced.
bool ActionFeedback::Sound() const {
  return preferences && preferences->SFX;
}
bool ActionFeedback::Vibrates() const {
  return preferences && preferences->Vibration;
}

void ActionFeedback::Chop() {
  if (Sound()) SFX_Controller::Instance()->PlayChopSound();
}
void ActionFeedback::Clank() {
  if (Sound()) SFX_Controller::Instance()->PlayClankSound();
}
void ActionFeedback::Pickup(int32_t columnHeight) {
  if (Sound()) SFX_Controller::Instance()->PlayPickupSound(columnHeight);
}
void ActionFeedback::HandOver() {
  if (Sound()) SFX_Controller::Instance()->PlayHandOverSound();
}
void ActionFeedback::Sale() {
  if (Sound()) SFX_Controller::Instance()->PlayCashSound();
  if (Vibrates()) Vibration::VibrateLight();
}
void ActionFeedback::Unlock() {
  if (Sound()) SFX_Controller::Instance()->PlayUnlockSound();
  if (Vibrates()) Vibration::VibrateMedium();
}
void ActionFeedback::CantPay() {
  if (Sound()) SFX_Controller::Instance()->PlayFailSound();
}
void ActionFeedback::Building() {
  if (Sound()) SFX_Controller::Instance()->PlayBuildingSound();
}
void ActionFeedback::EnemyDefeated() {
  if (Sound()) SFX_Controller::Instance()->PlayEnemyPopSound();
}
void ActionFeedback::CannonShot() {
  if (Sound()) SFX_Controller::Instance()->PlayCannonSound();
}
void ActionFeedback::Tap() {
  if (Sound()) SFX_Controller::Instance()->PlayClickSound();
}
