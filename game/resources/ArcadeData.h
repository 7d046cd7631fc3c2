#pragma once
// The counters of the hands-on resource loop, one shared variable per kind
// (element 0 the coins), and the market's exchange rate.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/reflect/Asset.h"

class IntVariable;

class ArcadeData : public engine::DataAsset {
 public:
  std::vector<IntVariable*> CurrentResources;
  // Units of resource 1 that make one coin at the market; must be positive.
  int32_t ResourceToCoinMultiply = 1;

  BOOST_DESCRIBE_CLASS(ArcadeData, (), (CurrentResources, ResourceToCoinMultiply), (), ())
};
