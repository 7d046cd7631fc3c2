#include "game/player/SafeSpot.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void SafeSpot::Start() {
  Remember(transform().position());
}

bool SafeSpot::IsSafe(engine::Vec3 at) const {
  if (at.y < seaLevel) return false;
  if (!needsGround) return true;
  // From a little above, so ground the body rests on is found.
  constexpr float kAbove = 0.1f;
  engine::RaycastHit hit;
  return engine::Physics::Raycast({at + engine::vec3::up * kAbove, -engine::vec3::up},
                                  kAbove + groundDistance, ground, hit,
                                  engine::QueryTriggers::Ignore);
}

void SafeSpot::Remember(engine::Vec3 at) {
  engine::Transform& t = transform();
  parent_ = t.parent();
  hadParent_ = t.parent() != nullptr;
  localPosition_ = t.localPosition();
  localRotation_ = t.localRotation();
  position_ = at;
  rotation_ = t.rotation();
}

bool SafeSpot::Unmoved(engine::Vec3 at) const {
  const engine::Transform& t = transform();
  return at == position_ && t.parent() == parent_.get() && (t.parent() != nullptr) == hadParent_ &&
         t.localPosition() == localPosition_ && t.localRotation() == localRotation_ &&
         t.rotation() == rotation_;
}

void SafeSpot::Update() {
  const engine::Vec3 at = transform().position();
  if (at.y >= seaLevel) {
    timeBelow = 0.0f;
    // Still in the pose remembered: remembering it again would change nothing,
    // whatever the ground says, so a player standing still casts no ray.
    if (!Unmoved(at) && IsSafe(at)) Remember(at);
    return;
  }
  timeBelow += engine::Time::deltaTime();
  if (timeBelow >= returnAfter) ReturnToSafety();
}

void SafeSpot::ReturnToSafety() {
  engine::Transform& t = transform();
  // Under the same parent the place in it counts; otherwise the place in the world.
  if (hadParent_ ? parent_.get() == t.parent() && t.parent() : t.parent() == nullptr) {
    t.SetLocalPosition(localPosition_);
    t.SetLocalRotation(localRotation_);
  } else {
    t.SetPositionAndRotation(position_, rotation_);
  }
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(engine::Vec3{0.0f});
    body->SetAngularVelocity(engine::Vec3{0.0f});
  }
  timeBelow = 0.0f;
  ++returns;
}
