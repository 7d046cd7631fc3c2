/*
 * Keeps an enemy's health and settles its fall: Dmg only subtracts, and the next Update pays the
 * bounty, tags the objects and stops the parent Enemy.
 */
#include "game/combat/EnemyHp.h"

#include "engine/scene/GameObject.h"
#include "game/combat/Enemy.h"
#include "game/feedback/ActionFeedback.h"
#include "game/resources/ArcadeManager.h"

void EnemyHp::Dmg(int32_t DMGcount) {
  EnemyHP -= DMGcount;
}

void EnemyHp::Update() {
  if (EnemyHP > 0 || credited_) return;
  // Once, not every frame until the body is removed.
  credited_ = true;
  ArcadeManager::Instance()->IncreaseResource(kBounty, ResourceType::Type0);
  ActionFeedback::Instance()->EnemyDefeated();
  // Towers test the tag of the object they aim at, so this object needs it as well as the parent.
  gameObject().SetTag("Dead");
  if (Enemy* enemy = gameObject().GetComponentInParent<Enemy>()) {
    enemy->Speed = 0.0f;
    enemy->gameObject().SetTag("Dead");
  }
}
