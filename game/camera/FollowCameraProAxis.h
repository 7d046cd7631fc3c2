#pragma once
// Follows the target only along the chosen world axes and eases toward the
// fixed rotation of the look offset.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "game/camera/BaseCameraState.h"

class FollowCameraProAxis : public BaseCameraState {
 public:
  // Flags: a mask may combine them (5 is X and Z).
  enum class AxisMask : int32_t { X = 1, Y = 2, Z = 4 };
  BOOST_DESCRIBE_NESTED_ENUM(AxisMask, X, Y, Z)

  std::string developerNote = "Follow Target and Look At given offset by offset";
  AxisMask _axis = static_cast<AxisMask>(0);
  float followSpeed = 4.0f;
  float lookSpeed = 10.0f;

  void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform* pivot,
                    float deltaTime) override;

  BOOST_DESCRIBE_CLASS(FollowCameraProAxis, (BaseCameraState),
                       (developerNote, _axis, followSpeed, lookSpeed), (), ())
};
