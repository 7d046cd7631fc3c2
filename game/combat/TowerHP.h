#pragma once
// A structure's health (a castle): used up, it is tagged "Castle_Destroyed" and
// removed, and the enemies attacking it walk on.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"

class TowerHP : public engine::Component {
 public:
  int32_t CastleHp = 20;

  // Not clamped: health goes below 0.
  void Dmg_2(int32_t DMG_2count);

  void Update() override;

  BOOST_DESCRIBE_CLASS(TowerHP, (), (CastleHp, Dmg_2), (), ())
};
