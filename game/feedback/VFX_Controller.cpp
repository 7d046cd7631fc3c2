#include "game/feedback/VFX_Controller.h"

#include "engine/render/ParticleSystem.h"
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
