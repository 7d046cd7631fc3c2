#pragma once
// A shared 3-vector data-asset variable.

#include "engine/math/Math.h"
#include "game/core/GenericVariable.h"

class Vector3Variable : public GenericVariable<engine::Vec3> {
  BOOST_DESCRIBE_CLASS(Vector3Variable, (GenericVariable<engine::Vec3>), (), (), ())
};
