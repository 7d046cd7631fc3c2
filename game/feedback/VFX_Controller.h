#pragma once
// The game's stock particle effects. Callers test the VFX flag before calling.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "game/core/ReferenceManager.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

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
  // The same, burst at a place in the world rather than wherever the effects stand.
  void PlaySuccessVFXAt(engine::Vec3 place) { PlayAllAt(successVFX, place); }
  void PlayFailVFXAt(engine::Vec3 place) { PlayAllAt(failVFX, place); }
  void PlayBonusVFXAt(engine::Vec3 place) { PlayAllAt(bonusVFX, place); }
  // For event hooks: at the object's place.
  void PlaySuccessVFXOn(engine::GameObject* place);
  void PlayFailVFXOn(engine::GameObject* place);
  void PlayBonusVFXOn(engine::GameObject* place);
  void GetSuccessVFX() {}
  void GetFailVFX() {}
  void GetBonusVFX() {}

 private:
  // First to last; an empty entry is skipped.
  static void PlayAll(const EffectList& list);
  static void PlayAllAt(const EffectList& list, engine::Vec3 place);

  BOOST_DESCRIBE_CLASS(VFX_Controller, (),
                       (referenceManager, successVFX, failVFX, bonusVFX, otherVFX, PlaySuccessVFX,
                        PlayFailVFX, PlayBonusVFX, PlaySpesificVFX, PlaySuccessVFXOn, PlayFailVFXOn,
                        PlayBonusVFXOn, GetSuccessVFX, GetFailVFX, GetBonusVFX),
                       (), ())
};
