#pragma once
// A homing bullet: flies at its target (aiming half a unit above its feet), on
// to the target's last place when it vanishes, and removes what it hits,
// crediting the resource counters.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/Transform.h"
#include "game/resources/ResourceType.h"

class PlayerWeapon;

class WeaponBullet : public engine::Component {
 public:
  // World units per second.
  float Speed = 0.0f;
  engine::Ref<engine::Transform> target;
  // Left behind each frame while flying on to a vanished target.
  engine::TemplateRef impactParticle;
  // The effect's up axis points this way.
  engine::Vec3 impactNormal{0.0f, 1.0f, 0.0f};
  engine::Vec3 lastBulletPosition{0.0f};
  engine::Ref<PlayerWeapon> twr;
  // Seconds from a hit or the arrival to the bullet's removal.
  float i = 0.05f;
  ResourceType collectableType = ResourceType::Type0;
  // Its own target has been credited.
  bool isCollected = false;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  BOOST_DESCRIBE_CLASS(WeaponBullet, (),
                       (Speed, target, impactParticle, impactNormal, lastBulletPosition, i,
                        collectableType, isCollected),
                       (), ())

 private:
  void RemoveSoon();
  bool removing_ = false;
};
