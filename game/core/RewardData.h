#pragma once
// The reward timer and the count of waiting rewards.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/reflect/Asset.h"

namespace engine {
class ReadContext;
}

class RewardData : public engine::DataAsset {
 public:
  bool randomReward = false;
  float rewardTime = 0.0f;
  float rewardStopTime = 0.0f;
  int32_t randomRewardAmount = 0;
  int32_t maxRewardAmount = 0;
  int32_t currentRewardID = 0;
  double rewardAmount = 10000.0;
  // Each waiting reward is a button on screen; a limit beyond this is refused.
  static constexpr int32_t kMostRewards = 1000;

  void CheckContent(engine::ReadContext& ctx) const;

  BOOST_DESCRIBE_CLASS(RewardData, (),
                       (randomReward, rewardTime, rewardStopTime, randomRewardAmount,
                        maxRewardAmount, currentRewardID, rewardAmount),
                       (), ())
};
