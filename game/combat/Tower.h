#pragma once
// A defence tower: takes enemies ("enemyBug") entering its range as its target,
// turns its head toward it and attacks once per `shootDelay`: a homing bullet,
// or for a catcher the attack clip, whose strike moment calls GetDamage. A
// tower whose own structure (Towerbug) is pulled down goes with it.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
class TowerHP;

class Tower : public engine::Component {
 public:
  bool Catcher = false;
  engine::Ref<engine::Transform> shootElement;
  engine::Ref<engine::GameObject> Towerbug;
  engine::Ref<engine::Transform> LookAtObj;
  engine::TemplateRef bullet;
  engine::TemplateRef DestroyParticle;
  engine::Vec3 impactNormal_2{0.0f};
  engine::Ref<engine::Transform> target;
  int32_t dmg = 10;
  float shootDelay = 0.0f;  // seconds between two attacks
  bool isShoot = false;
  engine::Ref<engine::Animator> anim_2;
  engine::Ref<TowerHP> TowerHp;
  float homeY = 0.0f;  // degrees
  engine::Ref<engine::AudioSource> turretSFX;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  engine::Routine shoot();
  void StopCatcherAttack();
  // Strike moment of the catcher's attack clip.
  void GetDamage();

  BOOST_DESCRIBE_CLASS(Tower, (),
                       (Catcher, shootElement, Towerbug, LookAtObj, bullet, DestroyParticle,
                        impactNormal_2, target, dmg, shootDelay, isShoot, anim_2, TowerHp, homeY,
                        turretSFX, StopCatcherAttack, GetDamage),
                       (), ())

 private:
  bool hasBody_ = false;
};
