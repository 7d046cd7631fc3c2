/*
 * Update flies the bullet and OnTriggerEnter settles what it touches; both finish through
 * RemoveSoon. The removal is delayed by `i` seconds, so both can still run in the meantime, which
 * is why removing_ and isCollected exist.
 */
#include "game/combat/WeaponBullet.h"

#include "engine/assets/Content.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/resources/ArcadeManager.h"

void WeaponBullet::RemoveSoon() {
  // Once: a later call would only push the removal back.
  if (removing_) return;
  removing_ = true;
  scene().Destroy(&gameObject(), i);
}

void WeaponBullet::Update() {
  const float step = Speed * engine::Time::deltaTime();
  if (engine::Transform* aim = target.get()) {
    transform().LookAt(aim->position());
    // MoveTowards stops at its goal instead of passing it, so a long frame cannot overshoot.
    transform().SetPosition(engine::MoveTowards(transform().position(),
                                                aim->position() + engine::Vec3(0, 0.5f, 0), step));
    // Kept up to date while the target lives, since its position cannot be read once the reference
    // is empty. This is the target's own position, without the half unit added for aiming.
    lastBulletPosition = aim->position();
    return;
  }
  transform().SetPosition(engine::MoveTowards(transform().position(), lastBulletPosition, step));
  if (engine::Approximately(transform().position(), lastBulletPosition)) RemoveSoon();
  if (impactParticle) {
    engine::GameObject* effect =
        engine::Instantiate(impactParticle, transform().position(),
                            engine::FromToRotation(engine::vec3::up, impactNormal), nullptr);
    if (effect) {
      // The copy is the next frame's original.
      impactParticle = engine::TemplateRef{effect};
      scene().Destroy(effect, 3.0f);
    }
  }
}

void WeaponBullet::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  ArcadeManager* arcade = ArcadeManager::Instance();
  if (object.CompareTag("enemy")) {
    scene().Destroy(&object);
    RemoveSoon();
    if (arcade) arcade->IncreaseResource(2, collectableType);
  }
  // The target is matched by identity and needs no tag. isCollected keeps a second contact during
  // the removal delay from crediting it again.
  if (&object.transform() == target.get()) {
    scene().Destroy(&object);
    RemoveSoon();
    if (!isCollected) {
      if (arcade) arcade->IncreaseResource(2, collectableType);
      isCollected = true;
    }
  }
}
