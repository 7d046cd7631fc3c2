#pragma once
// A bigger backpack: once bought (its purchase's hook calls Raise) the player
// carries up to `capacity` of each kind. The purchase is saved, and restoring
// it calls Raise again, so the limit survives a restart. A smaller backpack
// bought later never lowers the limit.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"

class IntVariable;

class Backpack : public engine::Component {
 public:
  int32_t capacity = 16;
  IntVariable* carryLimit = nullptr;  // the player's stack reads the same variable

  void Raise();

  BOOST_DESCRIBE_CLASS(Backpack, (), (capacity, carryLimit, Raise), (), ())
};
