#pragma once
// A shared 32-bit signed int data-asset variable.

#include <cstdint>
#include "game/core/GenericVariable.h"

class IntVariable : public GenericVariable<int32_t> {
  BOOST_DESCRIBE_CLASS(IntVariable, (GenericVariable<int32_t>), (), (), ())
};
