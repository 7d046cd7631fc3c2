#pragma once
// The hit feedback of a harvestable's model: a rotation shake, then a short turn
// back to the rotation it had before the hit.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

class BoolVariable;
class FloatVariable;
class IntVariable;
class Vector3Variable;

class OnResourceHit : public engine::Component {
 public:
  FloatVariable* duration = nullptr;
  Vector3Variable* strength = nullptr;
  IntVariable* vibration = nullptr;
  FloatVariable* randomness = nullptr;
  BoolVariable* fadeOut = nullptr;

  void StartFX();

  BOOST_DESCRIBE_CLASS(OnResourceHit, (),
                       (duration, strength, vibration, randomness, fadeOut, StartFX), (), ())
};
