#pragma once
// Takes over another object's heading (a label or sprite turning with the
// camera), keeping its own pitch and roll. Its flat parts are mirrored while
// that heading is past 180 degrees, so they never show their back.

#include <boost/describe.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class RotateToCamera : public engine::Component {
 public:
  engine::Ref<engine::GameObject> otherObject;
  std::vector<engine::Ref<engine::GameObject>> partsOfObject;
  // Degrees, 0..360.
  float otherObject_y = 0.0f;
  // The parts are mirrored now (their x scale negated).
  bool reverse = false;

  void Update() override;

  BOOST_DESCRIBE_CLASS(RotateToCamera, (), (otherObject, partsOfObject, reverse), (), ())
};
