#pragma once
// Holds its object at its starting position, jittered by the process-wide
// shake strength, which loses 2 % every frame.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Screenshake : public engine::Component {
 public:
  // World units; any component may set it to start a shake.
  static inline float ShakeAmount = 0.0f;
  engine::Vec3 StartingPosition{0.0f};

  // Starts a shake of `amount` world units for event hooks; a stronger one
  // under way is kept.
  void Shake(float amount);

  void Start() override;
  void Update() override;

  BOOST_DESCRIBE_CLASS(Screenshake, (), (Shake), (), ())
};
