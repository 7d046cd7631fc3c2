#pragma once
// A marker designers put on ground objects; it has no behaviour.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

class GroundDetect : public engine::Component {
  BOOST_DESCRIBE_CLASS(GroundDetect, (), (), (), ())
};
