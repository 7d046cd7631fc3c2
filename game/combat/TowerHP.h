#pragma once
// A structure's health (a castle, a tower's body): used up, it is tagged
// "Castle_Destroyed" and removed, and the enemies attacking it walk on.
// OnDamage runs on every strike, so designers can show the hit (a shake, a
// sound). A structure with RepairPerSecond mends back up to the health it
// started with while it stands: a defence that is only nibbled at holds.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"

class TowerHP : public engine::Component {
 public:
  int32_t CastleHp = 20;
  engine::EventHook OnDamage;
  float RepairPerSecond = 0.0f;  // health per second of scaled time

  // Not clamped: health goes below 0.
  void Dmg_2(int32_t DMG_2count);

  void Start() override;
  void Update() override;

  BOOST_DESCRIBE_CLASS(TowerHP, (), (CastleHp, OnDamage, RepairPerSecond, Dmg_2), (), ())

 private:
  int32_t full_ = 0;
  float mended_ = 0.0f;  // the part of a point not yet added
};
