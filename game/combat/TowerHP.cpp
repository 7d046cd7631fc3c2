#include "game/combat/TowerHP.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void TowerHP::Dmg_2(int32_t DMG_2count) {
  CastleHp -= DMG_2count;
}

void TowerHP::Update() {
  if (CastleHp > 0 || gameObject().destroying()) return;
  gameObject().SetTag("Castle_Destroyed");
  scene().Destroy(&gameObject());
}
