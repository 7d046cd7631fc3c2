#pragma once
// Follows the target and turns toward it seen horizontally, with the look offset applied in that
// look frame.

#include <boost/describe.hpp>
#include <string>

#include "game/camera/BaseCameraState.h"

class FollowCamera : public BaseCameraState {
 public:
  std::string developerNote = "Follow Target and Look At given offset by offset";
  float followSpeed = 4.0f;
  float lookSpeed = 10.0f;

  void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform* pivot,
                    float deltaTime) override;

  BOOST_DESCRIBE_CLASS(FollowCamera, (BaseCameraState), (developerNote, followSpeed, lookSpeed), (),
                       ())
};
