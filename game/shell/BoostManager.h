#pragma once
// The timed income boost: while it runs the game speed holds the multiplier; a
// countdown of 0.01 per frame ends it and puts the speed back to 1.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"
#include "game/core/ReferenceManager.h"

namespace engine {
class Text;
}
class BoostData;
class RD_IdleData;

class BoostManager : public engine::Component {
 public:
  engine::Ref<ReferenceManager> referenceManager;
  RD_IdleData* data = nullptr;
  BoostData* boostData = nullptr;
  engine::TemplateRef BoostInfoPrefab;
  engine::Ref<engine::Text> boostTimeText;
  engine::Ref<engine::Text> currentBoostAmount;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void Start() override;
  void Update() override;

  void BoostGame(int32_t multiply);
  void SetBoostTimeText(float value);
  void SetBoostAmount(float value);
  // Seconds and thousandths of the countdown ("{1:00}:{2:000}"); whole minutes drop out.
  static std::string FormatTime(float time);

  BOOST_DESCRIBE_CLASS(BoostManager, (),
                       (referenceManager, data, boostData, BoostInfoPrefab, boostTimeText,
                        currentBoostAmount, BoostGame, SetBoostTimeText, SetBoostAmount),
                       (), ())
};
