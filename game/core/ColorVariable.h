#pragma once
// A shared colour (r, g, b, a in 0..1) data-asset variable.

#include "engine/math/Math.h"
#include "game/core/GenericVariable.h"

class ColorVariable : public GenericVariable<engine::Color> {
  BOOST_DESCRIBE_CLASS(ColorVariable, (GenericVariable<engine::Color>), (), (), ())
};
