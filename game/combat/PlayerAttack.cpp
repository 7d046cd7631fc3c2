/*
 * Searches for targets around the player on a repeating routine and strikes those ahead. Start has
 * to fill _attackDelayWait before it starts CheckTarget, which dereferences it after each search.
 * The first search comes before the first wait.
 */
#include "game/combat/PlayerAttack.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/player/AnimationMotor.h"
#include "game/resources/TreeHealth.h"

void PlayerAttack::Start() {
  _animation = GetComponent<AnimationMotor>();
  // Later changes of the asset do not change the period.
  _attackDelayWait = engine::WaitForSeconds(_attackDelay ? _attackDelay->Value() : 0.0f);
  StartRoutine(CheckTarget());
}

engine::Routine PlayerAttack::CheckTarget() {
  for (;;) {
    FindTargets();
    co_await *_attackDelayWait;
  }
}

void PlayerAttack::FindTargets() {
  if (!_attackRange) return;
  std::array<engine::Collider*, kBufferSize> found{};
  const engine::Vec3 at = transform().position();
  // Only the first n entries of the buffer are filled; the rest stay null.
  const int n = engine::Physics::OverlapSphere(at, _attackRange->Value(), _attackMask, found);
  const engine::Vec3 facing = transform().forward();
  for (int k = 0; k < n; ++k) {
    engine::Collider* collider = found[static_cast<size_t>(k)];
    // Ahead of the player, wherever the island lies in the world.
    const engine::Vec3 toward = engine::Normalized(collider->transform().position() - at);
    // Both vectors have unit length, so the product is the cosine of the angle: above 0.5 means
    // within 60 degrees of forward. At 45 degrees it is about 0.71 and passes; at 90 degrees it is
    // 0 and is skipped.
    if (glm::dot(toward, facing) <= 0.5f) continue;
    // Played for whatever lies ahead, harvestable or not.
    if (AnimationMotor* animation = _animation.get()) animation->Attack();
    if (TreeHealth* tree = collider->gameObject().GetComponentInParent<TreeHealth>())
      tree->GetDamage(_damage ? _damage->Value() : 0.0f);
  }
}
