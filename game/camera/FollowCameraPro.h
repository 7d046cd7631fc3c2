#pragma once
// Follows the target and eases toward the target's own rotation turned by the look offset.

#include <boost/describe.hpp>
#include <string>

#include "game/camera/BaseCameraState.h"

class FollowCameraPro : public BaseCameraState {
 public:
  std::string developerNote = "Follow Target and Look At given offset by offset";
  float followSpeed = 4.0f;
  float lookSpeed = 10.0f;
  engine::Vec3 dir{0.0f};

  void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform* pivot,
                    float deltaTime) override;

  static constexpr std::tuple fieldAttributes{engine::FieldAttribute{"dir", engine::NotStored{}}};

  BOOST_DESCRIBE_CLASS(FollowCameraPro, (BaseCameraState),
                       (developerNote, followSpeed, lookSpeed, dir), (), ())
};
