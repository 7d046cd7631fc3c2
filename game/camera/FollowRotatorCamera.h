/*
 * Joins a follow speed and the settings of an orbit in one camera state. The orbit's working
 * values are members of the state object, not of the rig, so rigs that point at the same object
 * also share them.
 */
#pragma once
// Follows the target while the rig spins about the vertical and its pitch settles.

#include <boost/describe.hpp>
#include <string>

#include "game/camera/BaseCameraState.h"

class FollowRotatorCamera : public BaseCameraState {
 public:
  std::string developerNote = "Follow Target and Look At given offset by offset";
  float followSpeed = 4.0f;
  float rotateSpeed = 1.0f;
  float angleLerpSpeed = 10.0f;
  engine::Vec3 rotateOffset{0.0f};
  engine::Vec3 offsetLerping{0.0f};
  float xValue = 0.0f;

  void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform* pivot,
                    float deltaTime) override;

  // The attribute names its field by string, so renaming a member means changing the string too.
  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"offsetLerping", engine::NotStored{}},
      engine::FieldAttribute{"xValue", engine::NotStored{}}};

  BOOST_DESCRIBE_CLASS(FollowRotatorCamera, (BaseCameraState),
                       (developerNote, followSpeed, rotateSpeed, angleLerpSpeed, rotateOffset,
                        offsetLerping, xValue),
                       (), ())
};
