/*
 * Runs a repeating search that fires at enemies ahead once the weapon is upgraded. OnTriggerEnter
 * sets isUpgradedWeapon, and CheckTarget reads it on every pass. Start has to fill
 * _attackDelayWait before the routine starts, since the routine dereferences it.
 */
#include "game/combat/PlayerWeapon.h"

#include <array>

#include "engine/assets/Content.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/combat/WeaponBullet.h"
#include "game/player/AnimationMotor.h"

void PlayerWeapon::Start() {
  _animation = GetComponent<AnimationMotor>();
  _attackDelayWait = engine::WaitForSeconds(_attackDelay);
  StartRoutine(CheckTarget());
}

engine::Routine PlayerWeapon::CheckTarget() {
  for (;;) {
    // The loop keeps ticking without the upgrade, so a pickup takes effect at the next tick and
    // needs no restart.
    if (isUpgradedWeapon) FindTargets();
    co_await *_attackDelayWait;
  }
}

void PlayerWeapon::FindTargets() {
  std::array<engine::Collider*, kBufferSize> found{};
  const engine::Vec3 at = transform().position();
  const int n = engine::Physics::OverlapSphere(at, _attackRange, _attackMask, found);
  // Read once before the loop, so turning characterParent toward one enemy does not change which
  // of the others count as ahead.
  const engine::Vec3 facing = transform().forward();
  for (int k = 0; k < n; ++k) {
    engine::GameObject& enemy = found[static_cast<size_t>(k)]->gameObject();
    // Ahead of the player, wherever the island lies in the world.
    const engine::Vec3 toward = engine::Normalized(enemy.transform().position() - at);
    // A cosine limit: 0 keeps the front half, 0.5 keeps enemies within 60 degrees of forward, and
    // values near 1 leave a narrow cone.
    if (glm::dot(toward, facing) <= whatValue) continue;
    if (!enemy.CompareTag("enemy")) continue;
    currentEnemy = &enemy;
    engine::Debug::Log("bullet spawn");
    if (engine::GameObject* parent = characterParent.get())
      parent->transform().LookAt(enemy.transform().position());
    if (engine::AudioSource* sound = shootingSound.get()) sound->Play();
    // Checked after the turn and the sound, so both still happen when there is no bullet or barrel
    // to fire from.
    if (!bullet || !barrelPoint) continue;
    engine::GameObject* shot =
        engine::Instantiate(bullet, barrelPoint->position(), engine::kIdentity, nullptr);
    if (!shot) continue;
    if (auto* b = shot->GetComponent<WeaponBullet>()) {
      // The new bullet needs its target and its weapon from here, because it is spawned without a
      // parent.
      b->target = &enemy.transform();
      b->twr = this;
    }
  }
}

void PlayerWeapon::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.CompareTag("weapon")) {
    scene().Destroy(&object);
    isUpgradedWeapon = true;
    if (engine::GameObject* plain = baseWeapon.get()) plain->SetActive(false);
    if (engine::GameObject* upgraded = upgradedWeapon.get()) upgraded->SetActive(true);
  }
  if (object.CompareTag("enemy")) currentEnemy = &object;
}
