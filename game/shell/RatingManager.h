#pragma once
// A place for the store-rating prompt; it has no behaviour yet.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

class RatingManager : public engine::Component {
  BOOST_DESCRIBE_CLASS(RatingManager, (), (), (), ())
};
