/*
 * Starts whole lists of particle systems, either where they stand (PlayAll) or moved to a given
 * place (PlayAllAt, through BurstAt). The On methods read an object's world position once and pass
 * it to their At counterparts, so a burst does not follow an object that moves on. A null object
 * does nothing, and both list walks are skipped while QuietFeedback is active.
 */
#include "game/feedback/VFX_Controller.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/feedback/PlaceEffects.h"
#include "game/feedback/QuietFeedback.h"

void VFX_Controller::PlaySpesificVFX(const EffectList& vfxList, int32_t /*no*/) {
  PlayAll(vfxList);
}

void VFX_Controller::PlayAll(const EffectList& list) {
  if (QuietFeedback::active()) return;
  for (const auto& effect : list) {
    if (engine::ParticleSystem* p = effect.get()) p->Play();
  }
}

void VFX_Controller::PlayAllAt(const EffectList& list, engine::Vec3 place) {
  if (QuietFeedback::active()) return;
  for (const auto& effect : list) {
    if (engine::ParticleSystem* p = effect.get()) BurstAt(*p, place);
  }
}

void VFX_Controller::PlaySuccessVFXOn(engine::GameObject* place) {
  if (place) PlaySuccessVFXAt(place->transform().position());
}

void VFX_Controller::PlayFailVFXOn(engine::GameObject* place) {
  if (place) PlayFailVFXAt(place->transform().position());
}

void VFX_Controller::PlayBonusVFXOn(engine::GameObject* place) {
  if (place) PlayBonusVFXAt(place->transform().position());
}
