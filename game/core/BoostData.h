#pragma once
// The income boost's state; boostTime counts down by 0.01 per frame.

#include <boost/describe.hpp>

#include "engine/reflect/Asset.h"

class BoostData : public engine::DataAsset {
 public:
  bool isBoostActive = false;
  float boostTime = 0.0f;
  float boostLength = 0.0f;
  float boostAmount = 0.0f;

  BOOST_DESCRIBE_CLASS(BoostData, (), (isBoostActive, boostTime, boostLength, boostAmount), (), ())
};
