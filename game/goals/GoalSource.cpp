#include "game/goals/GoalSource.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace {

bool Gone(const engine::Ref<GoalSource>& source) {
  return !source.get();
}

}  // namespace

void GoalSource::OnEnable() {
  std::erase_if(live_, Gone);
  // Creation order, whatever order they wake in: ties in the rule go the same way every run.
  const auto at = std::upper_bound(
      live_.begin(), live_.end(), sequence(),
      [](uint64_t s, const engine::Ref<GoalSource>& other) { return s < other.get()->sequence(); });
  live_.insert(at, engine::Ref<GoalSource>(this));
}

void GoalSource::OnDisable() {
  std::erase_if(live_, [this](const engine::Ref<GoalSource>& s) { return Gone(s) || s == this; });
}

std::vector<GoalSource*> GoalSource::Live(const engine::Scene& scene) {
  std::vector<GoalSource*> out;
  for (const engine::Ref<GoalSource>& ref : live_) {
    GoalSource* source = ref.get();
    // Destroyed this frame: gone for the game, though OnDisable comes at the frame's end.
    if (!source || source->destroying() || &source->scene() != &scene) continue;
    out.push_back(source);
  }
  return out;
}
