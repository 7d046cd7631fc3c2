/*
 * Declares a camera state that the rig calls through the UpdateCamera override. Its two speeds and
 * its note are listed in the describe macro, so code that walks described members can reach them
 * by name.
 */
#pragma once
// Follows the target and eases toward the target's rotation.

#include <boost/describe.hpp>
#include <string>

#include "game/camera/BaseCameraState.h"

class FollowCameraRotation : public BaseCameraState {
 public:
  std::string developerNote = "Follow Target and Look At given offset by offset";
  float followSpeed = 4.0f;
  float lookSpeed = 10.0f;

  void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform* pivot,
                    float deltaTime) override;

  BOOST_DESCRIBE_CLASS(FollowCameraRotation, (BaseCameraState),
                       (developerNote, followSpeed, lookSpeed), (), ())
};
