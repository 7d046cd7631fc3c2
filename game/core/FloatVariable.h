#pragma once
// A shared 32-bit float data-asset variable.

#include "game/core/GenericVariable.h"

class FloatVariable : public GenericVariable<float> {
  BOOST_DESCRIBE_CLASS(FloatVariable, (GenericVariable<float>), (), (), ())
};
