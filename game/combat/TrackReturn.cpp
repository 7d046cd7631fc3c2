/*
 * Puts a vehicle back on the track when it has been off it or overturned for too long. FixedUpdate
 * runs one timer for each case and calls ReturnToCheckpoint when either reaches its limit. The
 * vehicle goes to the last gate passed, or to the pose saved in Start when there is none. Start
 * also measures the ride height used for placing it at a gate.
 */
#include "game/combat/TrackReturn.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {

// The way through a gate across the track: along its collider's thinner
// horizontal side, toward `next`; toward `next` itself without a box.
engine::Vec3 WayThrough(const engine::GameObject& gate, const engine::Vec3& next) {
  const engine::Transform& t = gate.transform();
  engine::Vec3 toNext = next - t.position();
  toNext.y = 0.0f;
  engine::Vec3 way = toNext;
  if (const auto* box = gate.GetComponent<engine::BoxCollider>()) {
    const engine::Vec3 size = box->size * t.lossyScale();
    // The thinner side is taken as the driving direction: a box 8 wide in x and 1 deep in z gives
    // forward. The sign is then flipped if it points away from the next gate.
    way = std::abs(size.x) <= std::abs(size.z) ? t.right() : t.forward();
    way.y = 0.0f;
    if (glm::dot(way, toNext) < 0.0f) way = -way;
  }
  const float length = glm::length(way);
  // A direction with almost no horizontal length cannot be normalized, so the gate's own forward
  // is used.
  return length > 1e-6f ? way / length : t.forward();
}

}  // namespace

void TrackReturn::Start() {
  rb_ = GetComponent<engine::Rigidbody>();
  startPosition_ = transform().position();
  startRotation_ = transform().rotation();
  rideHeight_ = HeightAboveGround(startPosition_, 0.0f);
}

float TrackReturn::HeightAboveGround(const engine::Vec3& at, float fallback) const {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast({at, -engine::vec3::up}, probeDepth, ground, hit,
                                engine::QueryTriggers::Ignore))
    return fallback;
  return hit.distance;
}

bool TrackReturn::OnTrack() const {
  const engine::Transform* pieces = track.get();
  if (!pieces) return true;  // no track named: anywhere will do
  engine::RaycastHit hit;
  return engine::Physics::Raycast({transform().position(), -engine::vec3::up}, probeDepth, ground,
                                  hit, engine::QueryTriggers::Ignore) &&
         hit.transform() && hit.transform()->IsChildOf(*pieces);
}

void TrackReturn::FixedUpdate() {
  const float dt = engine::Time::deltaTime();
  // One step back on the track clears the timer, so only unbroken time off it counts.
  offTrackTime = OnTrack() ? 0.0f : offTrackTime + dt;
  // Rounding can push the value slightly past 1, where acos gives NaN; the clamp prevents that.
  // Upright is 0 degrees, on its side 90 and upside down 180.
  const float tilt = glm::degrees(std::acos(std::clamp(transform().up().y, -1.0f, 1.0f)));
  overturnedTime = tilt > overturnedAngle ? overturnedTime + dt : 0.0f;
  if (offTrackTime >= offTrackSeconds || overturnedTime >= overturnedSeconds) ReturnToCheckpoint();
}

void TrackReturn::ReturnToCheckpoint() {
  engine::Vec3 position = startPosition_;
  engine::Quat rotation = startRotation_;
  const engine::RaceCheckpointManager* manager = race.get();
  // Before the first lap, or without a race or gates, the starting pose is kept.
  if (manager && manager->currentLap > 0 && !manager->checkpoints.empty()) {
    // The last gate passed is the one before nextCheckpoint. With four gates and nextCheckpoint 0,
    // (0 + 4 - 1) % 4 gives 3; adding n first keeps the unsigned value from wrapping below zero.
    const size_t n = manager->checkpoints.size();
    // The finish line stops the count with the line itself passed last.
    const size_t last =
        manager->finished ? 0 : (static_cast<size_t>(manager->nextCheckpoint) + n - 1) % n;
    const engine::GameObject* gate = manager->checkpoints[last].get();
    const engine::GameObject* next = manager->checkpoints[(last + 1) % n].get();
    if (gate) {
      const engine::Vec3 at = gate->transform().position();
      const engine::Vec3 way = WayThrough(*gate, next ? next->transform().position() : at);
      const float above = HeightAboveGround(at, 0.0f);
      // Replaces the gate's height above the ground with the vehicle's: a gate 3 units up and a
      // ride height of 0.5 shift the position by -2.5, leaving it 0.5 above the ground.
      position = at + engine::vec3::up * (rideHeight_ - above);
      rotation = engine::LookRotation(way);
    }
  }
  transform().SetPositionAndRotation(position, rotation);
  // Without this the body would carry its old motion and spin into the new pose.
  if (engine::Rigidbody* body = rb_.get()) {
    body->SetVelocity(engine::Vec3{0.0f});
    body->SetAngularVelocity(engine::Vec3{0.0f});
  }
  // Both timers restart, or the next step could trigger another return at once.
  offTrackTime = 0.0f;
  overturnedTime = 0.0f;
  ++returns;
}
