#pragma once
// The cliff cannon: aimed by the keyboard axes, or by the finger's drag where a
// finger is down, within its heading and elevation ranges; while the fire
// button is held it throws a spinning clone of `Cannonball` every 0.05 seconds.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class TouchDragging;

class CannonController : public engine::Component {
 public:
  static constexpr float kThrowInterval = 0.05f;  // seconds

  float rotationSpeed = 0.5f;  // degrees per unit of aim input per frame
  float BlastPower = 5.0f;     // launch speed, world units per second
  engine::TemplateRef Cannonball;
  engine::Ref<engine::Transform> ShotPoint;
  engine::Ref<engine::ParticleSystem> explosion;
  bool isHolding = false;
  engine::Ref<TouchDragging> touchDragging;
  float HorizontalRotation = 0.0f;
  float VerticalRotation = 0.0f;
  float yMinClamp = 73.0f;
  float yMaxClamp = 107.0f;
  float zMinClamp = 9.0f;
  float zMaxClamp = 30.0f;
  bool isActive = false;
  engine::Ref<engine::GameObject> cameraController;
  engine::TemplateRef Explosion;
  float CannonYEulerY = 0.0f;
  float CannonYEulerZ = 0.0f;
  float verticalBefore = 0.0f;
  float waiterTime = 0.0f;

  void Update() override;

  void ButtonFire();
  void ButtonUp();
  void SetControllerTo(int32_t index);
  engine::Routine corThrowPlayers();

  BOOST_DESCRIBE_CLASS(CannonController, (),
                       (rotationSpeed, BlastPower, Cannonball, ShotPoint, explosion, isHolding,
                        touchDragging, HorizontalRotation, VerticalRotation, yMinClamp, yMaxClamp,
                        zMinClamp, zMaxClamp, isActive, cameraController, Explosion, CannonYEulerY,
                        CannonYEulerZ, verticalBefore, waiterTime, ButtonFire, ButtonUp,
                        SetControllerTo),
                       (), ())

 private:
  void ReadAim();
  void Throw();
};
