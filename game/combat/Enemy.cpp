/*
 * Moves an enemy along its waypoints and switches it between walking and striking. Speed is the
 * shared switch: OnTriggerEnter sets it to zero at a castle, Walk does nothing while it is zero,
 * and Update restores it once the structure is gone. Start has to run first, because it stores the
 * speed that is restored. Shooting and GetDamage act on the target that OnTriggerEnter recorded.
 */
#include "game/combat/Enemy.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Content.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/combat/EnemyBullet.h"
#include "game/combat/EnemyHp.h"
#include "game/combat/TowerHP.h"

void Enemy::Start() {
  if (engine::GameObject* bug = Enemybug.get()) Enemy_Hp = bug->GetComponent<EnemyHp>();
  // Taken once, so a Speed changed later is not what the enemy resumes with.
  previous_Speed = Speed;
  anim_ = GetComponent<engine::Animator>();
}

void Enemy::SetAttacking(bool on) {
  attacking_ = on;
  if (engine::Animator* a = anim_.get()) a->SetBool("Attack", on);
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Castle")) return;
  Speed = 0.0f;
  EnemyTarget = &other.gameObject();
  target = &other.transform();
  if (!removing_) SetAttacking(true);
}

void Enemy::Update() {
  if (EnemyHp* hp = Enemy_Hp.get(); hp && hp->EnemyHP < 1 && !removing_) {
    // Set before the delayed removal, so the removal is scheduled once although health stays below
    // 1 in the following frames.
    removing_ = true;
    scene().Destroy(&gameObject(), kRemoveDelay);
    // A fallen enemy strikes no more.
    if (attacking_) SetAttacking(false);
  }
  // The structure is removed in the frame it is tagged, so a gone target counts
  // as destroyed too; otherwise an enemy updated before it would stand forever.
  if (attacking_) {
    engine::GameObject* structure = EnemyTarget.get();
    if (!structure || structure->CompareTag("Castle_Destroyed")) {
      EnemyTarget = nullptr;
      SetAttacking(false);
      // A fallen enemy keeps its zero speed, or it would walk on while waiting to be removed.
      if (!removing_) Speed = previous_Speed;
    }
  }
  Walk();
}

void Enemy::Walk() {
  if (Speed <= 0.0f) return;
  // Missing and already reached waypoints are skipped within the same frame. Each pass either
  // advances the index or moves and returns, so the loop ends; past the last waypoint the enemy
  // stays put.
  while (curWaypointIndex >= 0 && static_cast<size_t>(curWaypointIndex) < waypoints.size()) {
    engine::Transform* point = waypoints[static_cast<size_t>(curWaypointIndex)].get();
    if (!point) {
      ++curWaypointIndex;
      continue;
    }
    const engine::Vec3 here = transform().position();
    const engine::Vec3 goal = point->position();
    if (engine::Approximately(here, goal)) {
      ++curWaypointIndex;
      continue;
    }
    // Height is left out of the facing so the enemy stays upright on slopes, while the move below
    // still uses the full goal. The length check avoids a look direction of zero when the goal is
    // straight above or below.
    const engine::Vec3 flat{goal.x - here.x, 0.0f, goal.z - here.z};
    if (glm::dot(flat, flat) > 1e-8f) transform().SetRotation(engine::LookRotation(flat));
    transform().SetPosition(engine::MoveTowards(here, goal, Speed * engine::Time::deltaTime()));
    return;
  }
}

void Enemy::Shooting() {
  if (!bullet) return;
  const engine::Vec3 at = shootElement ? shootElement->position() : transform().position();
  engine::GameObject* shot = engine::Instantiate(bullet, at, engine::kIdentity, nullptr);
  if (EnemyBullet* b = shot->GetComponent<EnemyBullet>()) {
    b->target = target;
    b->twr = this;
  }
}

// Does nothing once Update has cleared EnemyTarget, so a late clip event is harmless.
void Enemy::GetDamage() {
  engine::GameObject* structure = EnemyTarget.get();
  if (!structure) return;
  if (TowerHP* hp = structure->GetComponent<TowerHP>()) hp->Dmg_2(Creature_Damage);
}
