#include "game/goals/RaceLine.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace {
// How far the corner is pulled in from the meeting point of the straights.
constexpr float kCornerIn = 0.9f;

engine::Vec3 Flat(engine::Vec3 v) {
  return {v.x, 0.0f, v.z};
}
}  // namespace

void SteerAlongTrack(const engine::RaceCheckpointManager& race, engine::VehicleController& car,
                     float throttle) {
  const size_t count = race.checkpoints.size();
  if (count == 0) return;
  engine::Vec3 centre{0.0f};
  for (const auto& c : race.checkpoints)
    if (const engine::GameObject* o = c.get()) centre += Flat(o->transform().position());
  centre /= static_cast<float>(count);
  auto at = [&](size_t i) {
    const engine::GameObject* o = race.checkpoints[i % count].get();
    return o ? Flat(o->transform().position()) : centre;
  };
  const size_t next = static_cast<size_t>(std::max(0, race.nextCheckpoint)) % count;
  const engine::Transform& t = car.transform();
  const engine::Vec3 flat = Flat(t.position());
  engine::Vec3 goal = at(next);
  const engine::Vec3 corner =
      centre + kCornerIn * ((at(next + count - 1) - centre) + (goal - centre));
  // The corner until the car is past it; on the way to the start line, straight.
  if (race.currentLap > 0 && glm::distance(flat, goal) > glm::distance(corner, goal)) goal = corner;
  const engine::Vec3 to = goal - flat;
  if (glm::length(to) < 1e-4f) return;
  const float side = glm::dot(glm::normalize(to), t.right());
  car.SetJoystickInput(std::clamp(side * 3.0f, -1.0f, 1.0f), throttle);
}
