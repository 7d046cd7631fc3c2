#pragma once
// An enemy's health. The first frame it is used up, the enemy pays its bounty
// once (2 coins), falls ("Dead" tag) and stops, so towers let go of it.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"

class EnemyHp : public engine::Component {
 public:
  static constexpr int32_t kBounty = 2;  // coins

  int32_t EnemyHP = 30;

  // Not clamped: health goes below 0.
  void Dmg(int32_t DMGcount);

  void Update() override;

  BOOST_DESCRIBE_CLASS(EnemyHp, (), (EnemyHP, Dmg), (), ())

 private:
  bool credited_ = false;
};
