#pragma once
// A camera behaviour as a data asset: the rig hands it the target, the rig's own
// transform and the pivot once per tick, and the state moves and turns them.
// The base also eases the camera's field of view toward a default or a target.
//
// A state asset is shared by every rig that names it; its run-time fields (the
// camera found, the last field of view) are shared too and last for the process.

#include <boost/describe.hpp>
#include <tuple>

#include "engine/math/Math.h"
#include "engine/reflect/Asset.h"
#include "engine/reflect/FieldAttribute.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

class BaseCameraState : public engine::DataAsset {
 public:
  float deafultFOV = 60.0f;
  bool changeFOV = false;
  float targetFOV = 90.0f;
  // Fractions of the remaining gap closed per second.
  float fOVChangeSpeed = 0.25f;
  float defaultFOVChangeSpeed = 1.0f;
  // Goal of the pivot's local position.
  engine::Vec3 posOffset{0.0f};
  // Euler angles in degrees, for the states that use them.
  engine::Vec3 lookOffset{0.0f};
  engine::Ref<engine::Camera> cam;
  float currentFOV = 0.0f;

  const engine::Vec3& PosOffset() const { return posOffset; }
  void PosOffset(const engine::Vec3& v) { posOffset = v; }
  const engine::Vec3& LookOffset() const { return lookOffset; }
  void LookOffset(const engine::Vec3& v) { lookOffset = v; }

  // `target` and `pivot` may be null; `camera` is the rig's own transform.
  virtual void UpdateCamera(engine::Transform* target, engine::Transform& camera,
                            engine::Transform* pivot, float deltaTime) = 0;
  // For an authoring tool's scene view; nothing draws here.
  virtual void DrawGizmos(engine::Transform* /*target*/, engine::Transform& /*camera*/) {}

  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"currentFOV", engine::NotStored{}}};

  BOOST_DESCRIBE_CLASS(BaseCameraState, (),
                       (deafultFOV, changeFOV, targetFOV, fOVChangeSpeed, defaultFOVChangeSpeed,
                        posOffset, lookOffset, currentFOV),
                       (), ())

 protected:
  // Closes the fraction rate × frame time (clamped to 0..1) of the gap to the goal.
  void UpdateFOV(engine::Transform& camera);

  // The steps the states share. Speeds are fractions of the gap closed per second.
  // The pivot's local position eases toward posOffset.
  void PivotStep(engine::Transform* pivot, float followSpeed, float deltaTime) const;
  // The rig eases onto the target itself; the visible offset is the pivot's.
  static void FollowStep(engine::Transform& rig, const engine::Transform& target, float followSpeed,
                         float deltaTime);
  // Spins the rig about the vertical at rotateSpeed degrees per second while its
  // pitch settles on rotateOffset.x (a plain numeric blend of the angle).
  static void OrbitStep(engine::Transform& rig, float rotateSpeed, float angleLerpSpeed,
                        const engine::Vec3& rotateOffset, engine::Vec3& offsetLerping,
                        float& xValue, float deltaTime);
};
