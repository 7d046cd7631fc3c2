/*
 * Holds the settings of an orbit without a follow speed, as a camera state of its own. The working
 * values live in the state object beside the settings, so they last from one tick to the next.
 */
#pragma once
// Only spins the rig about the vertical while its pitch settles; no following.

#include <boost/describe.hpp>
#include <string>

#include "game/camera/BaseCameraState.h"

class RotatorCamera : public BaseCameraState {
 public:
  std::string developerNote = "Follow Target and Look At given offset by offset";
  float rotateSpeed = 1.0f;
  float angleLerpSpeed = 10.0f;
  engine::Vec3 rotateOffset{0.0f};
  engine::Vec3 offsetLerping{0.0f};
  float xValue = 0.0f;

  void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform* pivot,
                    float deltaTime) override;

  // The strings must match the member names. Both fields also stay in the describe list below.
  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"offsetLerping", engine::NotStored{}},
      engine::FieldAttribute{"xValue", engine::NotStored{}}};

  BOOST_DESCRIBE_CLASS(RotatorCamera, (BaseCameraState),
                       (developerNote, rotateSpeed, angleLerpSpeed, rotateOffset, offsetLerping,
                        xValue),
                       (), ())
};
