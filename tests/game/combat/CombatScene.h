/*
 * Sets up melee and gun tests in steps: SetUp fills in the tunable values and the manager, then a
 * test calls AddPlayer and places targets by offset. Melee and gun have masks for different
 * layers, so trees are there for the one and enemies for the other. Attacks then reports whether a
 * strike was triggered. The class shares its name with the fixture in combattest and is told apart
 * by its namespace.
 */
#pragma once
// A player far from the world's origin facing +z, with the melee attack and the
// gun, a resource manager counting coins and wood, and helpers that put trees
// and enemies around it. Content is loaded (the bullet template) but no scene.

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "game/combat/PlayerAttack.h"
#include "game/combat/PlayerWeapon.h"
#include "game/core/FloatVariable.h"
#include "game/core/IntVariable.h"
#include "game/player/AnimationMotor.h"
#include "game/resources/ArcadeData.h"
#include "game/resources/ArcadeManager.h"
#include "game/resources/TreeHealth.h"
#include "tests/game/GameFixture.h"

namespace playertest {

inline constexpr int kHarvestLayer = 9;
inline constexpr int kEnemyLayer = 10;

class CombatFixture : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LoadContent();
    range.Value(2.0f);
    delay.Value(0.5f);
    damage.Value(1.0f);
    treeHealth.Value(3.0f);
    treeYield.Value(3);
    data.CurrentResources = {&coins, &wood};
    arcade = Scene().CreateObject("ArcadeManager")->AddComponent<ArcadeManager>();
    arcade->ArcadeData = &data;
  }

  engine::Scene& Scene() { return runtime->scene(); }

  // The player at (100, 0, -100), so a test against absolute positions would differ.
  void AddPlayer(bool gun = false) {
    player = Scene().CreateObject("Player");
    player->SetTag("Player");
    player->transform().SetPosition(kAt);
    auto* body = player->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    player->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    animation = player->AddComponent<AnimationMotor>();
    // Attacks reads the trigger by this same name; with another name here it would report no
    // strike.
    animation->_triggerParameter._parameterName = "Attack";
    // The animator sits on a child, so code on the player has to look below its own object to find
    // it.
    animator =
        Scene().CreateObject("Model", &player->transform())->AddComponent<engine::Animator>();
    attack = player->AddComponent<PlayerAttack>();
    // The melee attack gets the addresses of fixture fields, while the gun below gets plain
    // numbers, so a later change to range cannot reach the gun.
    attack->_attackRange = &range;
    attack->_attackDelay = &delay;
    attack->_damage = &damage;
    attack->_attackMask = engine::LayerMask::Layer(kHarvestLayer);
    if (gun) {
      weapon = player->AddComponent<PlayerWeapon>();
      weapon->_attackDelay = 0.5f;
      weapon->_attackRange = 10.0f;
      weapon->_attackMask = engine::LayerMask::Layer(kEnemyLayer);
      weapon->whatValue = 0.3f;
      weapon->bullet = engine::TemplateRef{content->assets().FindTemplate("Bullet")};
      barrel = Scene().CreateObject("Barrel", &player->transform());
      // With the player unrotated at (100, 0, -100) this puts the barrel at (100, 1, -99.5).
      barrel->transform().SetLocalPosition({0, 1, 0.5f});
      weapon->barrelPoint = &barrel->transform();
      weapon->characterParent = player;
      plain = Scene().CreateObject("Pistol", &player->transform());
      upgraded = Scene().CreateObject("Blaster", &player->transform());
      upgraded->SetActive(false);
      weapon->baseWeapon = plain;
      weapon->upgradedWeapon = upgraded;
    }
  }

  // A tree with its collider under its model, `offset` from the player.
  TreeHealth* AddTree(engine::Vec3 offset, int colliders = 1) {
    engine::GameObject* tree = Scene().CreateObject("Tree");
    // Built from the constant, not the player, so trees may come before AddPlayer. An offset of
    // (0, 0, 1.5) gives (100, 0, -98.5), straight ahead and within the reach of 2.
    tree->transform().SetPosition(kAt + offset);
    auto* health = tree->AddComponent<TreeHealth>();
    health->maxHealth = &treeHealth;
    health->resourceAmount = &treeYield;
    health->collectableType = ResourceType::Type1;
    engine::GameObject* mesh = Scene().CreateObject("Mesh", &tree->transform());
    health->_mesh = mesh;
    // All the trunks share one spot, so with two of them a single overlap query can meet the same
    // tree twice.
    for (int i = 0; i < colliders; ++i) {
      engine::GameObject* part = Scene().CreateObject("Trunk", &mesh->transform());
      part->SetLayer(kHarvestLayer);
      part->AddComponent<engine::SphereCollider>()->radius = 0.3f;
    }
    return health;
  }

  engine::GameObject* AddEnemy(engine::Vec3 offset) {
    engine::GameObject* enemy = Scene().CreateObject("Zombie");
    enemy->SetTag("enemy");
    enemy->SetLayer(kEnemyLayer);
    enemy->transform().SetPosition(kAt + offset);
    // Kinematic, so neither gravity nor a bump moves the enemy from its offset. No health or
    // behaviour is added to it here.
    auto* body = enemy->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    enemy->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    return enemy;
  }

  // Reads and clears the trigger, so two strikes between calls count as one; to count strikes,
  // call it after each frame and add up. AddPlayer must have run, as the animator is null before.
  int Attacks() {
    const bool set = animator->IsTriggerSet("Attack");
    animator->ResetTrigger("Attack");
    return set ? 1 : 0;
  }

  static constexpr engine::Vec3 kAt{100, 0, -100};

  FloatVariable range, delay, damage, treeHealth;
  IntVariable treeYield, coins, wood;
  ArcadeData data;
  ArcadeManager* arcade = nullptr;
  engine::GameObject* player = nullptr;
  AnimationMotor* animation = nullptr;
  engine::Animator* animator = nullptr;
  PlayerAttack* attack = nullptr;
  // The gun and the three objects below stay null unless AddPlayer is called with gun set.
  PlayerWeapon* weapon = nullptr;
  engine::GameObject* barrel = nullptr;
  engine::GameObject* plain = nullptr;
  engine::GameObject* upgraded = nullptr;
};

}  // namespace playertest
