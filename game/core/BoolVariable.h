#pragma once
// A shared bool data-asset variable.

#include "game/core/GenericVariable.h"

class BoolVariable : public GenericVariable<bool> {
  BOOST_DESCRIBE_CLASS(BoolVariable, (GenericVariable<bool>), (), (), ())
};
