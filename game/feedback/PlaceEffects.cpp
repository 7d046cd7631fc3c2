/*
 * Keeps one particle system per effect kind and bursts it wherever an action happens. At is the
 * static way in and hands over to Play, which checks quiet and the VFX flag, picks the system and
 * leaves the move and the burst to BurstAt. Unset preferences count as VFX on here.
 */
#include "game/feedback/PlaceEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/GamePreferences.h"
#include "game/feedback/QuietFeedback.h"

void BurstAt(engine::ParticleSystem& system, engine::Vec3 at) {
  // Moved before emitting, so the new particles start at the new place.
  system.transform().SetPosition(at);
  // A system that is not emitting starts its cycle (its burst included); one
  // that is still emitting only adds the burst.
  if (system.isEmitting()) {
    system.Emit(system.burstCount);
  } else {
    system.Play();
  }
}

engine::ParticleSystem* PlaceEffects::System(PlaceEffect effect) const {
  switch (effect) {
    case PlaceEffect::Chips:
      return chips.get();
    case PlaceEffect::Leaves:
      return leaves.get();
    case PlaceEffect::Sparks:
      return sparks.get();
    case PlaceEffect::Puff:
      return puff.get();
    case PlaceEffect::Land:
      return land.get();
  }
  // Reached by a value outside the enum, such as a cast integer; Play then does nothing.
  return nullptr;
}

void PlaceEffects::Play(PlaceEffect effect, engine::Vec3 at) {
  if (QuietFeedback::active() || (preferences && !preferences->VFX)) return;
  if (engine::ParticleSystem* system = System(effect)) BurstAt(*system, at);
}

void PlaceEffects::At(PlaceEffect effect, engine::Vec3 at) {
  if (PlaceEffects* effects = instance.get()) effects->Play(effect, at);
}
