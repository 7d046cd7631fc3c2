#pragma once
// A damped float animation parameter.

#include "game/player/BaseParameter.h"

class FloatParameter : public BaseParameter {
 public:
  // Damp time in seconds used when the value is set.
  float _smoothTime = 0.0f;

  BOOST_DESCRIBE_CLASS(FloatParameter, (BaseParameter), (_smoothTime), (), ())
};
