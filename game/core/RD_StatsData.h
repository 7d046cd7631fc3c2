#pragma once
// The statistics shown in the statistics window. Entries 0, 1 and 2 are counted
// by the game: idle-button taps, build spending and research spending.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Asset.h"

class RD_StatsData : public engine::DataAsset {
 public:
  struct StatModel {
    std::string title;
    int32_t value = 0;

    BOOST_DESCRIBE_CLASS(StatModel, (), (title, value), (), ())
  };

  std::string statsDescription;
  std::vector<StatModel> stats;

  BOOST_DESCRIBE_CLASS(RD_StatsData, (), (statsDescription, stats), (), ())
};
