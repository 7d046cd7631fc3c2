#pragma once
// A shared 2-vector data-asset variable.

#include "engine/math/Math.h"
#include "game/core/GenericVariable.h"

class Vector2Variable : public GenericVariable<engine::Vec2> {
  BOOST_DESCRIBE_CLASS(Vector2Variable, (GenericVariable<engine::Vec2>), (), (), ())
};
