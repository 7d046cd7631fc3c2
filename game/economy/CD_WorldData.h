#pragma once
// Price and shown profit factor of each world; index k describes world k.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/reflect/Asset.h"

class CD_WorldData : public engine::DataAsset {
 public:
  std::vector<int32_t> worldPrices;
  std::vector<int32_t> worldProfits;

  BOOST_DESCRIBE_CLASS(CD_WorldData, (), (worldPrices, worldProfits), (), ())
};
