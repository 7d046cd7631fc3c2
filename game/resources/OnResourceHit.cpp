/*
 * Captures the rotation before shaking, so the closing 0.1-second turn has a fixed goal. Unset
 * variables fall back to defaults, and the callback holds a Ref because the transform may be gone
 * by then.
 */
#include "game/resources/OnResourceHit.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/BoolVariable.h"
#include "game/core/FloatVariable.h"
#include "game/core/IntVariable.h"
#include "game/core/Vector3Variable.h"

void OnResourceHit::StartFX() {
  const engine::Quat q = transform().rotation();
  engine::tween::ShakeRotation(
      transform(), duration ? duration->Value() : 0.0f,
      strength ? strength->Value() : engine::Vec3{0.0f}, vibration ? vibration->Value() : 10,
      randomness ? randomness->Value() : 90.0f, fadeOut ? fadeOut->Value() : true)
      .OnComplete([t = engine::Ref<engine::Transform>(&transform()), q] {
        if (t) engine::tween::Rotate(*t, engine::EulerAngles(q), 0.1f);
      });
}
