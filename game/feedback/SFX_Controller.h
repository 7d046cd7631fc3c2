#pragma once
// The game's stock sound effects. Callers test the SFX flag before calling.

#include <boost/describe.hpp>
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

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  // Each plays its source when it is set and still exists.
  void PlayClickSound();
  void PlaySuccessSound();
  void PlayFailSound();
  void PlayBonusSound();
  void PlaySpesificSFX(engine::AudioSource* audio);

  BOOST_DESCRIBE_CLASS(SFX_Controller, (),
                       (referenceManager, successSFX, failSFX, bonusSFX, arraySFX, clickSFX,
                        PlayClickSound, PlaySuccessSound, PlayFailSound, PlayBonusSound,
                        PlaySpesificSFX),
                       (), ())
};
