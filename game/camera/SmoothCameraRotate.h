#pragma once
// Orbits behind the target: the rig's yaw and height ease toward the target's, it
// sits `distance` behind along that yaw and looks at the target. No pivot, no field of view.

#include <boost/describe.hpp>
#include <string>

#include "game/camera/BaseCameraState.h"

class SmoothCameraRotate : public BaseCameraState {
 public:
  float distance = 10.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;

  void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform* pivot,
                    float deltaTime) override;

  BOOST_DESCRIBE_CLASS(SmoothCameraRotate, (BaseCameraState),
                       (distance, height, heightDamping, rotationDamping), (), ())
};
