/*
 * Gathers milestones and periodic samples of the game's counters and money in two JSON arrays,
 * which ToJson wraps with the frame rate and seed.
 */
#include "app/runner/Timeline.h"

#include "engine/assets/Content.h"
#include "game/core/IntVariable.h"
#include "game/core/RD_IdleData.h"
#include "game/resources/ArcadeData.h"

namespace driftwood {

void Timeline::Milestone(const std::string& name, int frame) {
  milestones_.push_back({{"name", name}, {"frame", frame}});
}

void Timeline::Frame(int frame, int last, const engine::Content& content) {
  // With every_ at 60 and a last frame of 130, samples fall on 0, 60, 120 and 130.
  if (frame % every_ != 0 && frame != last) return;
  nlohmann::json counters = nlohmann::json::object();
  if (const auto* arcade = content.assets().Get<ArcadeData>("ArcadeData")) {
    for (const IntVariable* counter : arcade->CurrentResources)
      if (counter) counters[counter->name()] = counter->Value();
  }
  const auto* idle = content.assets().Get<RD_IdleData>("RD_IdleData");
  // Without the assets, money is 0 and counters empty, so samples keep the same keys.
  samples_.push_back({{"frame", frame},
                      {"money", idle ? idle->moneyAmountDouble : 0.0},
                      {"counters", std::move(counters)}});
}

nlohmann::json Timeline::ToJson(double fps, uint64_t seed) const {
  return {{"fps", fps}, {"seed", seed}, {"milestones", milestones_}, {"samples", samples_}};
}

}  // namespace driftwood
