#pragma once
// The gun: idle until the player walks over a weapon pickup, then on a fixed
// period it fires one homing bullet at every enemy in range ahead of the player.

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/TemplateRef.h"

class AnimationMotor;

class PlayerWeapon : public engine::Component {
 public:
  engine::Ref<engine::GameObject> baseWeapon;
  engine::Ref<engine::GameObject> upgradedWeapon;
  bool isUpgradedWeapon = false;
  engine::Ref<engine::GameObject> currentEnemy;
  // Turned to face the enemy when firing.
  engine::Ref<engine::GameObject> characterParent;
  std::optional<engine::Wait> _attackDelayWait;
  float _attackDelay = 0.0f;
  float _attackRange = 0.0f;
  engine::LayerMask _attackMask;
  // How far ahead an enemy must lie: the direction to it against the facing.
  float whatValue = 0.0f;
  engine::Ref<engine::Transform> barrelPoint;
  // Carries a WeaponBullet.
  engine::TemplateRef bullet;
  int32_t dmg = 0;
  engine::Ref<AnimationMotor> _animation;
  engine::Ref<engine::AudioSource> shootingSound;

  static constexpr int kBufferSize = 10;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine CheckTarget();
  void FindTargets();

  BOOST_DESCRIBE_CLASS(PlayerWeapon, (),
                       (baseWeapon, upgradedWeapon, isUpgradedWeapon, currentEnemy, characterParent,
                        _attackDelay, _attackRange, _attackMask, whatValue, barrelPoint, bullet,
                        dmg, shootingSound),
                       (), ())
};
