#pragma once
// A simple follow camera beside the state-driven rig: it keeps the offset it
// starts with to its follow target and closes in on that point every frame,
// optionally looking at a second target. Without configuration or a target it
// stands still.

#include <boost/describe.hpp>
#include <tuple>

#include "engine/math/Math.h"
#include "engine/reflect/FieldAttribute.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/camera/CD_CameraData.h"
#include "game/core/ReferenceManager.h"

class CameraController : public engine::Component {
 public:
  engine::Ref<ReferenceManager> referenceManager;
  CD_CameraData* cameraData = nullptr;
  engine::Ref<engine::Transform> FollowTarget;
  engine::Ref<engine::Transform> LookatTarget;
  // Own position minus the follow target's, taken before the first frame.
  engine::Vec3 TargetOffset{0.0f};
  // Of the smooth damp, carried from frame to frame.
  engine::Vec3 velocity{0.0f};

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void Start() override;
  void Update() override;

  // Jumps to the start position and turns to the start rotation over 0.01 s.
  void ResetCamera();
  // Game-event hooks; they change nothing.
  void OnGameStart() {}
  void OnSuccess() {}
  void OnFail() {}
  void OnBonus() {}

  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"TargetOffset", engine::NotStored{}},
      engine::FieldAttribute{"velocity", engine::NotStored{}}};

  BOOST_DESCRIBE_CLASS(CameraController, (),
                       (referenceManager, cameraData, FollowTarget, LookatTarget, TargetOffset,
                        velocity, ResetCamera, OnGameStart, OnSuccess, OnFail, OnBonus),
                       (), ())
};
