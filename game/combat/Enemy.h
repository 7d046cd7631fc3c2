#pragma once
// A wave enemy: walks its path at `Speed`, stops at the first "Castle" it
// touches and strikes it (bullets or direct hits, at the strike moments of its
// attack clip), walks on once that structure is gone. Removed 5 seconds after
// its health is used up.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class EnemyHp;

class Enemy : public engine::Component {
 public:
  static constexpr float kRemoveDelay = 5.0f;  // seconds after falling

  engine::Ref<engine::Transform> shootElement;
  engine::TemplateRef bullet;
  engine::Ref<engine::GameObject> Enemybug;
  int32_t Creature_Damage = 10;
  float Speed = 0.0f;  // world units per second
  std::vector<engine::Ref<engine::Transform>> waypoints;
  // The waypoint walked to next.
  int32_t curWaypointIndex = 0;
  float previous_Speed = 0.0f;
  engine::Ref<EnemyHp> Enemy_Hp;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::GameObject> EnemyTarget;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Strike moments of the attack clip.
  void Shooting();
  void GetDamage();

  BOOST_DESCRIBE_CLASS(Enemy, (),
                       (shootElement, bullet, Enemybug, Creature_Damage, Speed, waypoints,
                        curWaypointIndex, previous_Speed, Enemy_Hp, target, EnemyTarget, Shooting,
                        GetDamage),
                       (), ())

 private:
  void Walk();
  // Plays the attack clip, whose events are the strikes.
  void SetAttacking(bool on);

  engine::Ref<engine::Animator> anim_;
  bool attacking_ = false;
  bool removing_ = false;
};
