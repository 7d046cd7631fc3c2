/*
 * Flies a tower's bullet through bulletflight::Step and deals the tower's dmg when it touches its
 * target. Update shows the impact effect while the bullet is no longer homing; OnTriggerEnter
 * handles a real hit.
 */
#include "game/combat/TowerBullet.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/BulletFlight.h"
#include "game/combat/EnemyHp.h"
#include "game/combat/Tower.h"

void TowerBullet::Update() {
  const bulletflight::Leg leg =
      bulletflight::Step(*this, target, lastBulletPosition, Speed, i, removing_);
  // Flying on to a vanished target, every frame, arrived or not.
  if (leg != bulletflight::Leg::Homing) {
    if (engine::GameObject* fx =
            bulletflight::Impact(impactParticle, transform().position(), impactNormal, nullptr)) {
      impactParticle.root = fx;
    }
  }
}

void TowerBullet::OnTriggerEnter(engine::Collider& other) {
  engine::Transform* t = target.get();
  // Other colliders are passed through, and removing_ stops a second hit during the i seconds
  // before removal.
  if (!t || &other.transform() != t || removing_) return;
  // The damage is the tower's value at impact; if the tower is gone, the hit deals none.
  if (EnemyHp* hp = t->gameObject().GetComponent<EnemyHp>(); hp && twr) hp->Dmg(twr->dmg);
  removing_ = true;
  scene().Destroy(&gameObject(), i);
  bulletflight::Impact(impactParticle, t->position(), impactNormal, t);
}
