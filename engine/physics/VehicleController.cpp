#include "engine/physics/VehicleController.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

btVector3 ToBt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

btRigidBody& Fixed() {
  static btRigidBody fixed(0.0f, nullptr, nullptr);
  return fixed;
}

// The suspension rays see solid scenery only: not the chassis itself and not
// trigger zones (checkpoints, stations), which a car drives through.
class SolidRaycaster : public btVehicleRaycaster {
 public:
  SolidRaycaster(btDynamicsWorld& world, const btRigidBody& chassis)
      : world_(world), chassis_(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    struct Callback : btCollisionWorld::ClosestRayResultCallback {
      Callback(const btVector3& a, const btVector3& b, const btCollisionObject* self)
          : ClosestRayResultCallback(a, b), self_(self) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self_ || !object->hasContactResponse()) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
      }
      const btCollisionObject* self_;
    } callback(from, to, &chassis_);
    world_.rayTest(from, to, callback);
    if (!callback.hasHit()) return nullptr;
    const btRigidBody* hit = btRigidBody::upcast(callback.m_collisionObject);
    result.m_hitPointInWorld = callback.m_hitPointWorld;
    result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
    result.m_distFraction = callback.m_closestHitFraction;
    // Static scenery without a body still carries the car: Bullet only needs a
    // body to push against, and a fixed one stands for it.
    return hit ? const_cast<btRigidBody*>(hit) : &Fixed();
  }

 private:
  btDynamicsWorld& world_;
  const btRigidBody& chassis_;
};

}  // namespace

struct VehicleController::Simulation {
  PhysicsWorld* world = nullptr;
  btRigidBody* chassis = nullptr;
  btRaycastVehicle::btVehicleTuning tuning;
  std::unique_ptr<SolidRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
};

VehicleController::VehicleController() = default;
VehicleController::~VehicleController() {
  TearDown();
}

void VehicleController::SetJoystickInput(float horizontal, float vertical) {
  horizontalInput = std::clamp(horizontal, -1.0f, 1.0f);
  verticalInput = std::clamp(vertical, -1.0f, 1.0f);
}

void VehicleController::Start() {
  body_ = GetComponent<Rigidbody>();
  mounts_.clear();
  for (const Ref<Transform>& wheel : wheels) {
    const Transform* w = wheel.get();
    mounts_.push_back(w ? transform().InverseTransformPoint(w->position()) : Vec3(0.0f));
  }
}

void VehicleController::TearDown() {
  if (sim_ && sim_->vehicle && sim_->world) sim_->world->RemoveAction(*sim_->vehicle);
  sim_.reset();
}

void VehicleController::OnDisable() {
  TearDown();
}

void VehicleController::Build() {
  Rigidbody* body = body_.get();
  if (!body) return;
  PhysicsWorld& world = PhysicsWorld::Of(scene());
  btRigidBody* chassis = world.BulletBody(*body);
  if (sim_ && sim_->chassis == chassis) return;
  TearDown();
  if (!chassis) return;  // built by the first physics step
  sim_ = std::make_unique<Simulation>();
  sim_->world = &world;
  sim_->chassis = chassis;
  sim_->tuning.m_suspensionStiffness = suspensionStiffness;
  sim_->tuning.m_suspensionDamping = suspensionDamping;
  sim_->tuning.m_suspensionCompression = suspensionCompression;
  sim_->tuning.m_frictionSlip = frictionSlip;
  sim_->raycaster = std::make_unique<SolidRaycaster>(world.dynamicsWorld(), *chassis);
  sim_->vehicle = std::make_unique<btRaycastVehicle>(sim_->tuning, chassis, sim_->raycaster.get());
  sim_->vehicle->setCoordinateSystem(0, 1, 2);  // x right, y up, z forward
  // The chassis' Bullet pose is its object's pose; mounts are in object space.
  for (size_t i = 0; i < mounts_.size(); ++i) {
    sim_->vehicle->addWheel(ToBt(mounts_[i]), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                            suspensionRestLength, wheelRadius, sim_->tuning, i < 2);
  }
  world.AddAction(*sim_->vehicle);
}

float VehicleController::forwardSpeed() const {
  const Rigidbody* body = body_.get();
  return body ? glm::dot(body->velocity(), transform().forward()) : 0.0f;
}

int VehicleController::wheelsOnGround() const {
  if (!sim_ || !sim_->vehicle) return 0;
  int n = 0;
  for (int i = 0; i < sim_->vehicle->getNumWheels(); ++i)
    // The ground object is what the latest ray met (the contact flag is not
    // kept after the step).
    n += sim_->vehicle->getWheelInfo(i).m_raycastInfo.m_groundObject ? 1 : 0;
  return n;
}

void VehicleController::FixedUpdate() {
  Build();
  if (!sim_) return;
  btRaycastVehicle& car = *sim_->vehicle;
  const float mass = std::max(body_->mass, 1e-3f);
  const float speed = forwardSpeed();
  // Forward stick drives up to maxSpeed; backward stick brakes while rolling
  // forward, then drives backward up to half of it.
  float drive = 0.0f;
  float brake = 0.0f;
  if (verticalInput > 0.0f) {
    if (speed < -0.5f) {
      brake = verticalInput * brakeDeceleration * mass;
    } else if (speed < maxSpeed) {
      drive = verticalInput * acceleration * mass;
    }
  } else if (verticalInput < 0.0f) {
    if (speed > 0.5f) {
      brake = -verticalInput * brakeDeceleration * mass;
    } else if (speed > -0.5f * maxSpeed) {
      drive = verticalInput * acceleration * mass;
    }
  }
  // Drive and brakes shared by the wheels (rear-wheel drive, brakes on all);
  // Bullet's brake is an impulse per step, so it is scaled by the step.
  const int count = car.getNumWheels();
  for (int i = 0; i < count; ++i) {
    const bool front = i < 2;
    car.applyEngineForce(front || count < 4 ? 0.0f : drive / 2.0f, i);
    car.setBrake(brake * Time::fixedDeltaTime() / static_cast<float>(count), i);
    // A positive stick turns right (clockwise seen from above).
    if (front) car.setSteeringValue(horizontalInput * glm::radians(maxSteerAngle), i);
  }
  if (count > 0 && count < 4) car.applyEngineForce(drive, 0);
}

void VehicleController::LateUpdate() {
  if (!sim_) return;
  btRaycastVehicle& car = *sim_->vehicle;
  for (int i = 0; i < car.getNumWheels() && static_cast<size_t>(i) < wheels.size(); ++i) {
    Transform* wheel = wheels[static_cast<size_t>(i)].get();
    if (!wheel) continue;
    car.updateWheelTransform(i, true);
    const btTransform& pose = car.getWheelInfo(i).m_worldTransform;
    const btQuaternion q = pose.getRotation();
    wheel->SetPositionAndRotation(FromBt(pose.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z()));
  }
}

}  // namespace engine
