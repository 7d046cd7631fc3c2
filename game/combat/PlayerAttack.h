#pragma once
// The melee swing: on a fixed period, everything in reach that lies ahead of
// the player plays the attack and takes the damage when it is a harvestable.

#include <boost/describe.hpp>
#include <optional>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "game/core/FloatVariable.h"

class AnimationMotor;

class PlayerAttack : public engine::Component {
 public:
  // Radius of the search in world units.
  FloatVariable* _attackRange = nullptr;
  engine::LayerMask _attackMask;
  // Seconds between searches, read once before the first frame.
  FloatVariable* _attackDelay = nullptr;
  FloatVariable* _damage = nullptr;
  std::optional<engine::Wait> _attackDelayWait;
  engine::Ref<AnimationMotor> _animation;

  // At most this many colliders are considered per search.
  static constexpr int kBufferSize = 10;

  void Start() override;
  engine::Routine CheckTarget();
  void FindTargets();

  BOOST_DESCRIBE_CLASS(PlayerAttack, (), (_attackRange, _attackMask, _attackDelay, _damage), (), ())
};
