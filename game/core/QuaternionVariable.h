#pragma once
// A shared rotation (Euler angles in degrees in content) data-asset variable.

#include "engine/math/Math.h"
#include "game/core/GenericVariable.h"

class QuaternionVariable : public GenericVariable<engine::Quat> {
  BOOST_DESCRIBE_CLASS(QuaternionVariable, (GenericVariable<engine::Quat>), (), (), ())
};
