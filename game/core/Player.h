#pragma once
// Marks the player character.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

class Player : public engine::Component {
  BOOST_DESCRIBE_CLASS(Player, (), (), (), ())
};
