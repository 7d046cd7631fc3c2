#pragma once
// A quick side-to-side shake of a label, the "no" of a price the player cannot
// pay. A shake asked for while one runs starts again from the label's place.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class LabelShake : public engine::Component {
 public:
  float seconds = 0.4f;
  float amplitude = 14.0f;  // in the label's units (canvas units on a canvas)
  float shakes = 4.0f;      // full swings over the shake

  void Update() override;
  void OnDisable() override;
  void Shake();
  bool shaking() const { return shaking_; }

  // Adds the shaker to the object when it has none.
  static void On(engine::GameObject& label);

  BOOST_DESCRIBE_CLASS(LabelShake, (), (seconds, amplitude, shakes, Shake), (), ())

 private:
  void Stop();
  engine::Vec3 home_{0.0f};
  float age_ = 0.0f;
  bool shaking_ = false;
};
