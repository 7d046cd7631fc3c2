#pragma once
// Keeps a walking body on the land. Each physics step, after the motor has set
// the velocity, a step that would bring the ground's end within `edge` metres
// of the body's centre is cut to its part along the shore, or to nothing, so a
// full stick toward the sea walks the player along the water's edge. Only the
// horizontal velocity is touched; a body already off the land is left alone
// (its SafeSpot brings it back).

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

class ShoreGuard : public engine::Component {
 public:
  // After the motor's FixedUpdate, before the physics step that applies it.
  static constexpr int executionOrder = 100;

  engine::LayerMask walkable;  // the layers of the ground to stay on
  float edge = 0.3f;           // metres of ground kept ahead of the centre
  float probeHeight = 1.0f;    // the downward probes start this far above the body
  float probeDepth = 2.0f;     // and reach this far below it

  void Start() override;
  void FixedUpdate() override;

  // Whether walkable ground lies under `point` within the probe's reach.
  bool IsWalkable(const engine::Vec3& point) const;

  BOOST_DESCRIBE_CLASS(ShoreGuard, (), (walkable, edge, probeHeight, probeDepth), (), ())

 private:
  engine::Ref<engine::Rigidbody> rb_;
};
