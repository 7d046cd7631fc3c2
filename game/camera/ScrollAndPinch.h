#pragma once
// One finger pans a camera over a ground plane, keeping the ground point under
// the finger; two fingers zoom toward the first finger's ground point and,
// when allowed, turn about it. The camera is held inside a box.

#include <boost/describe.hpp>

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

class ScrollAndPinch : public engine::Component {
 public:
  engine::Ref<engine::Camera> Camera;
  bool Rotate = false;
  // Through this object, along its up axis; refreshed while a finger is down.
  engine::Plane Plane;
  float posXMin = 0.0f;
  float posXMax = 0.0f;
  float posYMin = 0.0f;
  float posYMax = 0.0f;
  float posZMin = 0.0f;
  float posZMax = 0.0f;

  void Start() override;
  void Update() override;

  // Puts the camera at the world origin.
  void SetCenter();
  // Ground point under the finger's previous position minus the one under its
  // current position; zero when it did not move or a ray misses the plane.
  engine::Vec3 PlanePositionDelta(const engine::Touch& touch) const;
  // Ground point under a screen point; zero when the ray misses the plane.
  engine::Vec3 PlanePosition(engine::Vec2 screenPos) const;

  BOOST_DESCRIBE_CLASS(ScrollAndPinch, (),
                       (Camera, Rotate, posXMin, posXMax, posYMin, posYMax, posZMin, posZMax,
                        SetCenter),
                       (), ())
};
