#pragma once
// Turning operations for camera controls: about the world vertical and about
// the object's own right axis, through its own position.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

class BasicCameraRotation : public engine::Component {
 public:
  // Turns by -(frame time x axis) degrees.
  void RotateRightLeft(float axis);
  void RotateUpDown(float axis);

  BOOST_DESCRIBE_CLASS(BasicCameraRotation, (), (), (), ())
};
