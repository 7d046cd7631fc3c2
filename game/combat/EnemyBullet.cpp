/*
 * Flies a bullet toward its target through bulletflight::Step and settles the hit in
 * OnTriggerEnter. Both share removing_, which marks a bullet that is already due for removal.
 */
#include "game/combat/EnemyBullet.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/BulletFlight.h"
#include "game/combat/Enemy.h"
#include "game/combat/TowerHP.h"

void EnemyBullet::Update() {
  const bulletflight::Leg leg =
      bulletflight::Step(*this, target, lastBulletPosition, Speed, i, removing_);
  // Only in the frames it stands at the last known point.
  if (leg == bulletflight::Leg::Arrived) {
    if (engine::GameObject* fx =
            bulletflight::Impact(impactParticle, transform().position(), impactNormal, nullptr)) {
      impactParticle.root = fx;
    }
  }
}

void EnemyBullet::OnTriggerEnter(engine::Collider& other) {
  engine::Transform* t = target.get();
  // Only the target's own transform counts as a hit. The bullet stays in the scene for i more
  // seconds, and removing_ keeps a second contact from dealing damage again.
  if (!t || &other.transform() != t || removing_) return;
  // Damage is read from the shooter at impact, not at firing; without a shooter the bullet still
  // ends here.
  if (TowerHP* hp = t->gameObject().GetComponent<TowerHP>(); hp && twr) {
    hp->Dmg_2(twr->Creature_Damage);
  }
  removing_ = true;
  scene().Destroy(&gameObject(), i);
  bulletflight::Impact(impactParticle, transform().position(), impactNormal, t);
}
