#pragma once
// An enemy's homing bullet: strikes its target's TowerHP for the enemy's damage.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Transform;
}  // namespace engine
class Enemy;

class EnemyBullet : public engine::Component {
 public:
  float Speed = 0.0f;  // world units per second
  engine::Ref<engine::Transform> target;
  engine::TemplateRef impactParticle;
  engine::Vec3 impactNormal{0.0f};
  engine::Vec3 lastBulletPosition{0.0f};
  engine::Ref<Enemy> twr;
  float i = 0.05f;  // seconds from a hit or arrival to removal

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  BOOST_DESCRIBE_CLASS(EnemyBullet, (),
                       (Speed, target, impactParticle, impactNormal, lastBulletPosition, twr, i),
                       (), ())

 private:
  bool removing_ = false;
};
