#include "game/player/ColumnSway.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {

// One damped spring step toward `goal`.
void Spring(float& value, float& speed, float goal, float stiffness, float damping, float dt) {
  speed += (stiffness * (goal - value) - damping * speed) * dt;
  value += speed * dt;
}

}  // namespace

int ColumnSway::ColumnOf(float height) const {
  if (!(columnHeight > 0.0f) || !(height > columnHeight)) return 0;
  // Each column holds heights in (k h, (k + 1) h]; the cap keeps a wild height finite.
  return static_cast<int>(std::min(std::ceil(height / columnHeight) - 1.0f, 64.0f));
}

engine::Vec3 ColumnSway::ColumnFoot(int column) const {
  if (column <= 0) return engine::Vec3(0.0f);
  const float step = static_cast<float>((column + 1) / 2) * columnSpacing;
  return {column % 2 == 1 ? step : -step, 0.0f, 0.0f};
}

engine::Vec3 ColumnSway::VisualOffset(float height) const {
  const int column = ColumnOf(height);
  const float inColumn = height - static_cast<float>(column) * columnHeight;
  const float up = columnHeight > 0.0f ? std::clamp(inColumn / columnHeight, 0.0f, 1.0f) : 0.0f;
  // A bend that grows with the square of the height, so the foot stays put.
  const float bend = bendFactor * up * up;
  engine::Vec3 offset = ColumnFoot(column);
  offset.y -= static_cast<float>(column) * columnHeight;
  offset.x -= roll_ * bend;
  offset.z += pitch_ * bend;
  return offset;
}

void ColumnSway::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  engine::Transform* body = transform().parent() ? transform().parent() : &transform();
  const engine::Vec3 forward = body->forward();
  const float yaw = std::atan2(forward.x, forward.z) * 57.29578f;
  const engine::Vec3 at = body->position();
  if (!seen_ || !(dt > 0.0f)) {
    seen_ = true;
    lastYaw_ = yaw;
    lastPosition_ = at;
    return;
  }
  float turned = yaw - lastYaw_;
  turned -= 360.0f * std::round(turned / 360.0f);
  engine::Vec3 moved = at - lastPosition_;
  moved.y = 0.0f;
  lastYaw_ = yaw;
  lastPosition_ = at;
  // A teleport (a reload, a placed player) is no run.
  const float speed = std::min(glm::length(moved) / dt, 20.0f);
  const float turnRate = turned / dt;
  const float rollGoal = std::clamp(turnRate * turnLean, -maxLean, maxLean);
  const float pitchGoal = std::clamp(-speed * runLean, -maxLean, maxLean);
  // Small steps keep the spring stable at any frame rate.
  // (Clamped before the conversion: a huge time scale makes dt huge.)
  const int steps = static_cast<int>(std::clamp(std::ceil(dt / 0.01f), 1.0f, 20.0f));
  const float h = dt / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    Spring(roll_, rollSpeed_, rollGoal, stiffness, damping, h);
    Spring(pitch_, pitchSpeed_, pitchGoal, stiffness, damping, h);
  }
  roll_ = std::clamp(roll_, -maxLean, maxLean);
  pitch_ = std::clamp(pitch_, -maxLean, maxLean);
  transform().SetLocalEulerAngles({pitch_, 0.0f, roll_});
}
