#include "game/camera/Screenshake.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void Screenshake::Shake(float amount) {
  ShakeAmount = std::max(ShakeAmount, amount);
}

void Screenshake::Start() {
  StartingPosition = transform().position();
}

void Screenshake::Update() {
  // Per frame, not per second: the decay follows the frame rate.
  ShakeAmount = engine::Lerp(ShakeAmount, 0.0f, 0.02f);
  transform().SetPosition(StartingPosition + engine::Random::Global().OnUnitSphere() * ShakeAmount);
}
