#pragma once
// The game's stock particle effects. Callers test the VFX flag before calling.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "game/core/ReferenceManager.h"
#include "game/core/Singleton.h"

namespace engine {
class ParticleSystem;
}

class VFX_Controller : public Singleton<VFX_Controller> {
 public:
  static constexpr const char* kObjectName = "VFX";
  using EffectList = std::vector<engine::Ref<engine::ParticleSystem>>;

  engine::Ref<ReferenceManager> referenceManager;
  EffectList successVFX;
  EffectList failVFX;
  EffectList bonusVFX;
  EffectList otherVFX;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void PlaySuccessVFX() { PlayAll(successVFX); }
  void PlayFailVFX() { PlayAll(failVFX); }
  void PlayBonusVFX() { PlayAll(bonusVFX); }
  // Starts every effect of the list; `no` is not consulted.
  void PlaySpesificVFX(const EffectList& vfxList, int32_t no);
  void GetSuccessVFX() {}
  void GetFailVFX() {}
  void GetBonusVFX() {}

 private:
  // First to last; an empty entry is skipped.
  static void PlayAll(const EffectList& list);

  BOOST_DESCRIBE_CLASS(VFX_Controller, (),
                       (referenceManager, successVFX, failVFX, bonusVFX, otherVFX, PlaySuccessVFX,
                        PlayFailVFX, PlayBonusVFX, PlaySpesificVFX, GetSuccessVFX, GetFailVFX,
                        GetBonusVFX),
                       (), ())
};
