#pragma once
// The camera rig. It positions nothing itself: once per tick it hands its
// current state the target, its own transform and the pivot. It switches state
// when the player's state changes, by its table.
//
// With no current state or no target the rig stands still and says nothing.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/camera/BaseCameraState.h"
#include "game/camera/CameraStateInfo.h"
#include "game/core/TagAttribute.h"

class SmoothCamera : public engine::Component {
 public:
  enum class UpdateType : int32_t { PerFrame = 0, PerPhysicsStep = 1, AfterFrame = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(UpdateType, PerFrame, PerPhysicsStep, AfterFrame)

  UpdateType updateType = UpdateType::PerFrame;
  engine::Ref<engine::Transform> pivot;
  bool autoFindPlayer = true;
  std::string targetTag;
  engine::Ref<engine::Transform> target;
  std::vector<CameraStateInfo> cameraStates;
  BaseCameraState* cameraState = nullptr;

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  // The last row of the table whose player state matches wins; no row keeps the state.
  void OnStateChange(PlayerState playerState);

  static constexpr std::tuple fieldAttributes{engine::FieldAttribute{"targetTag", TagAttribute{}}};

  BOOST_DESCRIBE_CLASS(SmoothCamera, (),
                       (updateType, pivot, autoFindPlayer, targetTag, target, cameraStates,
                        cameraState),
                       (), ())

 private:
  void Tick(float deltaTime);
};
