/*
 * Checks loaded reward data against the button limit: 1000, zero and negative values pass, while
 * 1001 is reported as a failure.
 */
#include "game/core/RewardData.h"

#include <string>

#include "engine/reflect/ReadContext.h"

void RewardData::CheckContent(engine::ReadContext& ctx) const {
  if (maxRewardAmount <= kMostRewards) return;
  engine::ReadContext::Scope field(ctx, "maxRewardAmount");
  ctx.Fail("is " + std::to_string(maxRewardAmount) + ", more than the " +
           std::to_string(kMostRewards) + " waiting rewards the screen has room for");
}
