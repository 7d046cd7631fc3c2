#pragma once
// A simulated body. Its colliders are the colliders on its object and on children
// that have no Rigidbody of their own. Each physics step the body's velocity moves
// the object; the world writes the pose back into the Transform after the step.
// Moving the object by code (or a tween) teleports the body there before the next
// step, keeping its velocity.
//
// Units: metres, seconds, kilograms; angular values in radians per second.
// Damping per step of dt seconds: v *= 1 / (1 + dt × drag) and
// ω *= 1 / (1 + dt × angularDrag), applied before forces and gravity of that step;
// after the step |ω| is clamped to maxAngularVelocity.

#include <cstdint>

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
struct PhysicsEntry;

enum class ForceMode {
  Force,           // newtons, applied over the next step
  Acceleration,    // m/s², over the next step, whatever the mass
  Impulse,         // newton seconds, changes the velocity at once
  VelocityChange,  // m/s, changes the velocity at once, whatever the mass
};
BOOST_DESCRIBE_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange)

// World axes along which the body neither moves nor turns. Combine with |.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
BOOST_DESCRIBE_ENUM(RigidbodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ,
                    FreezeRotationX, FreezeRotationY, FreezeRotationZ, FreezePosition,
                    FreezeRotation, FreezeAll)

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

class Rigidbody : public Component {
 public:
  float mass = 1.0f;  // kilograms; see UsableMass
  float drag = 0.0f;
  float angularDrag = 0.05f;
  float maxAngularVelocity = 7.0f;  // radians per second
  bool useGravity = true;
  // Moved only by its Transform (code, tweens); pushes dynamic bodies, feels nothing.
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // World space, metres per second.
  const Vec3& velocity() const { return velocity_; }
  void SetVelocity(const Vec3& v) { velocity_ = v; }
  // World space, radians per second.
  const Vec3& angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vec3& w) { angularVelocity_ = w; }

  // Force in world space through the body's origin. Ignored on kinematic bodies.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  // Torque in world space. Impulse torques take effect at the next step (they need
  // the body's inertia there); VelocityChange changes angularVelocity() at once.
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  // The same with the vector given in the body's local space.
  void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The one mass rule of forces, impulses and the simulation: at least 1e-7 kg,
  // and 1 kg for a mass that is not a finite number.
  static float UsableMass(float kilograms);

  BOOST_DESCRIBE_CLASS(Rigidbody, (),
                       (mass, drag, angularDrag, maxAngularVelocity, useGravity, isKinematic,
                        constraints),
                       (), ())

 private:
  friend class PhysicsWorld;
  friend struct PhysicsEntry;

  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  // Accumulated for the next step, then cleared.
  Vec3 force_{0.0f};
  Vec3 acceleration_{0.0f};
  Vec3 torque_{0.0f};
  Vec3 angularAcceleration_{0.0f};
  Vec3 torqueImpulse_{0.0f};

  PhysicsEntry* entry_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
