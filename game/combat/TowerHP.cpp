/*
 * Keeps a structure's health, mends it over time and removes it at zero. Dmg_2 only subtracts;
 * Update acts on the result, with the starting health from Start as its ceiling.
 */
#include "game/combat/TowerHP.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

void TowerHP::Dmg_2(int32_t DMG_2count) {
  CastleHp -= DMG_2count;
  if (DMG_2count > 0) OnDamage.Invoke();
}

void TowerHP::Start() {
  full_ = CastleHp;
}

void TowerHP::Update() {
  if (CastleHp > 0) {
    if (RepairPerSecond <= 0.0f || CastleHp >= full_) {
      mended_ = 0.0f;
      return;
    }
    // Health is whole points, so fractions are saved up: 0.9 plus 0.3 gives one point and leaves
    // about 0.2.
    mended_ += RepairPerSecond * engine::Time::deltaTime();
    const float whole = std::floor(mended_);
    if (whole >= 1.0f) {
      mended_ -= whole;
      // Added in 64 bits and capped before narrowing, so a large repair cannot overflow.
      CastleHp = static_cast<int32_t>(
          std::min<int64_t>(full_, static_cast<int64_t>(CastleHp) + static_cast<int64_t>(whole)));
    }
    return;
  }
  if (gameObject().destroying()) return;
  gameObject().SetTag("Castle_Destroyed");
  scene().Destroy(&gameObject());
}
