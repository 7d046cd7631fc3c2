#pragma once
// The game's stock sound effects. Callers test the SFX flag before calling
// (ActionFeedback does so for the game's actions).

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "game/core/ReferenceManager.h"
#include "game/core/Singleton.h"

namespace engine {
class AudioSource;
}

class SFX_Controller : public Singleton<SFX_Controller> {
 public:
  static constexpr const char* kObjectName = "SFX";

  engine::Ref<ReferenceManager> referenceManager;
  engine::Ref<engine::AudioSource> successSFX;
  engine::Ref<engine::AudioSource> failSFX;
  engine::Ref<engine::AudioSource> bonusSFX;
  std::vector<engine::Ref<engine::AudioSource>> arraySFX;
  engine::Ref<engine::AudioSource> clickSFX;
  // The palette of the game's actions.
  engine::Ref<engine::AudioSource> chopSFX;
  engine::Ref<engine::AudioSource> clankSFX;
  engine::Ref<engine::AudioSource> pickupSFX;
  engine::Ref<engine::AudioSource> handOverSFX;
  engine::Ref<engine::AudioSource> cashSFX;
  engine::Ref<engine::AudioSource> unlockSFX;
  engine::Ref<engine::AudioSource> buildingSFX;
  engine::Ref<engine::AudioSource> enemyPopSFX;
  engine::Ref<engine::AudioSource> cannonSFX;
  // The pickup tick climbs this many semitones per carried item, up to the
  // ceiling, so a growing column is heard growing.
  float pickupSemitonesPerItem = 1.0f;
  float pickupMaxSemitones = 12.0f;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  // Each plays its source when it is set and still exists.
  void PlayClickSound();
  void PlaySuccessSound();
  void PlayFailSound();
  void PlayBonusSound();
  void PlaySpesificSFX(engine::AudioSource* audio);
  void PlayChopSound();
  void PlayClankSound();
  // `columnHeight` items carried after the pickup; the first is heard at pitch 1.
  void PlayPickupSound(int32_t columnHeight);
  void PlayHandOverSound();
  void PlayCashSound();
  void PlayUnlockSound();
  void PlayBuildingSound();
  void PlayEnemyPopSound();
  void PlayCannonSound();

  // The pickup tick's pitch for a column of `columnHeight` items.
  float PickupPitch(int32_t columnHeight) const;

  BOOST_DESCRIBE_CLASS(SFX_Controller, (),
                       (referenceManager, successSFX, failSFX, bonusSFX, arraySFX, clickSFX,
                        chopSFX, clankSFX, pickupSFX, handOverSFX, cashSFX, unlockSFX, buildingSFX,
                        enemyPopSFX, cannonSFX, pickupSemitonesPerItem, pickupMaxSemitones,
                        PlayClickSound, PlaySuccessSound, PlayFailSound, PlayBonusSound,
                        PlaySpesificSFX, PlayChopSound, PlayClankSound, PlayPickupSound,
                        PlayHandOverSound, PlayCashSound, PlayUnlockSound, PlayBuildingSound,
                        PlayEnemyPopSound, PlayCannonSound),
                       (), ())
};
