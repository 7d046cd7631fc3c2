#pragma once
// A trigger animation parameter.

#include "game/player/BaseParameter.h"

class TriggerParameter : public BaseParameter {
 public:
  BOOST_DESCRIBE_CLASS(TriggerParameter, (BaseParameter), (), (), ())
};
