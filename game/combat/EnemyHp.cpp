#include "game/combat/EnemyHp.h"

#include "engine/scene/GameObject.h"
#include "game/combat/Enemy.h"
#include "game/feedback/ActionFeedback.h"
#include "game/feedback/PlaceEffects.h"
#include "game/resources/ArcadeManager.h"
#include "game/resources/GainPopups.h"

void EnemyHp::Dmg(int32_t DMGcount) {
  EnemyHP -= DMGcount;
}

void EnemyHp::Update() {
  if (EnemyHP > 0 || credited_) return;
  // Once, not every frame until the body is removed.
  credited_ = true;
  ArcadeManager::Instance()->IncreaseResource(kBounty, ResourceType::Type0);
  ActionFeedback::Instance()->EnemyDefeated();
  const engine::Vec3 at = transform().position();
  PlaceEffects::At(PlaceEffect::Puff, at + engine::Vec3{0.0f, 1.0f, 0.0f});
  GainPopups::At(at, kBounty, ResourceType::Type0);
  gameObject().SetTag("Dead");
  if (Enemy* enemy = gameObject().GetComponentInParent<Enemy>()) {
    enemy->Speed = 0.0f;
    enemy->gameObject().SetTag("Dead");
  }
}
