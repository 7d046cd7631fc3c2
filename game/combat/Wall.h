#pragma once
// Marks a wall for the zombies: what makes a wall is its "Wall" tag and its
// collider; the component itself does nothing.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

class Wall : public engine::Component {
 public:
  BOOST_DESCRIBE_CLASS(Wall, (), (), (), ())
};
