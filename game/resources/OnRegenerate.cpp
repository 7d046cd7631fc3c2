/*
 * Reads the current scale before zeroing it, because that reading is the tween's goal.
 */
#include "game/resources/OnRegenerate.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/FloatVariable.h"

void OnRegenerate::Tween() {
  const engine::Vec3 s = transform().localScale();
  transform().SetLocalScale(engine::Vec3{0.0f});
  engine::tween::Scale(transform(), s, tweenTime ? tweenTime->Value() : 0.0f).SetEase(_easeType);
}
