/*
 * Aims a tower's head at its target and attacks on a repeating delay. The trigger callbacks choose
 * the target, Update drops it when it has fallen and starts shoot, and shoot fires a bullet or
 * starts the catcher's clip. For a catcher, GetDamage deals the damage and StopCatcherAttack
 * returns it to its rest pose.
 */
#include "game/combat/Tower.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/combat/EnemyHp.h"
#include "game/combat/TowerBullet.h"
#include "game/combat/TowerHP.h"

namespace {
bool IsDead(const engine::Transform* t) {
  return t && t->gameObject().CompareTag("Dead");
}
}  // namespace

void Tower::Start() {
  anim_2 = GetComponent<engine::Animator>();
  if (engine::GameObject* bug = Towerbug.get()) TowerHp = bug->GetComponent<TowerHP>();
  // Remembers that a structure existed, so Update can tell a tower that lost its TowerHP from one
  // that never had any.
  hasBody_ = TowerHp.get() != nullptr;
  if (engine::Transform* head = LookAtObj.get()) homeY = head->localEulerAngles().y;
}

// A newly entering enemy replaces the current target, whereas OnTriggerStay only fills an empty
// one.
void Tower::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("enemyBug")) target = &other.transform();
}

// An enemy already in range when the last target fell is taken up too, or a
// tower would stand idle beside a queue of enemies.
void Tower::OnTriggerStay(engine::Collider& other) {
  if (!target && other.gameObject().CompareTag("enemyBug")) target = &other.transform();
}

void Tower::Update() {
  if (hasBody_ && !TowerHp) {
    // Its structure fell to the enemies: no head left to aim, no muzzle to fire.
    if (!gameObject().destroying()) scene().Destroy(&gameObject());
    return;
  }
  // A fallen enemy is let go at once, so no shot is wasted on it.
  if (IsDead(target.get()) && !Catcher) target = nullptr;
  if (engine::Transform* head = LookAtObj.get()) {
    const float dt = engine::Time::deltaTime();
    if (engine::Transform* t = target.get()) {
      const engine::Vec3 d = t->position() - head->position();
      // The height difference is dropped, so the head turns sideways but does not tilt.
      const engine::Quat wanted = engine::LookRotation({d.x, 0.0f, d.z});
      // Covers a share of the remaining turn each frame: at 0.02 seconds, 5 * 0.02 is a tenth. The
      // turn back to rest below uses dt alone and is five times slower.
      head->SetRotation(engine::Slerp(head->rotation(), wanted, 5.0f * dt));
    } else {
      head->SetRotation(engine::Slerp(head->rotation(), engine::Euler(0.0f, homeY, 0.0f), dt));
    }
  }
  // The routine holds isShoot from its start to its end, so only one runs at a time and the next
  // begins after it finishes.
  if (!isShoot) StartRoutine(shoot());
  // Update leaves a catcher's dead target in place above so that it is cleared here, together with
  // the animation flags.
  if (Catcher && (!target || IsDead(target.get()))) StopCatcherAttack();
}

engine::Routine Tower::shoot() {
  isShoot = true;
  co_await engine::WaitForSeconds(shootDelay);
  // Read after the delay, so an enemy lost while waiting is not shot at and one found meanwhile
  // is.
  if (engine::Transform* t = target.get()) {
    if (!Catcher) {
      if (engine::AudioSource* sfx = turretSFX.get()) sfx->Play();
      if (bullet) {
        const engine::Vec3 at = shootElement ? shootElement->position() : transform().position();
        engine::GameObject* shot = engine::Instantiate(bullet, at, engine::kIdentity, nullptr);
        if (TowerBullet* b = shot->GetComponent<TowerBullet>()) {
          b->target = t;
          b->twr = this;
        }
      }
    } else if (engine::Animator* a = anim_2.get()) {
      a->SetBool("Attack", true);
      a->SetBool("T_pose", false);
    }
  }
  isShoot = false;
}

void Tower::StopCatcherAttack() {
  target = nullptr;
  if (engine::Animator* a = anim_2.get()) {
    a->SetBool("Attack", false);
    a->SetBool("T_pose", true);
  }
}

// The target may be gone by the strike moment, in which case nothing is hit.
void Tower::GetDamage() {
  engine::Transform* t = target.get();
  if (!t) return;
  if (EnemyHp* hp = t->gameObject().GetComponent<EnemyHp>()) hp->Dmg(dmg);
}
