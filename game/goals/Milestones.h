#pragma once
// The island's milestones: the fixed ones in the order a first play reaches
// them, and the purchase of every unlock that names a milestone (its
// GoalSource's `milestone`). A run checks them after every frame; each is
// reported once, the frame it first holds.

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Scene;
}
class ArcadeManager;
class Build;
class PlayerCollectable;
class PlayerWeapon;
class RewardManager;
class Upgrade;

class Milestones {
 public:
  static constexpr std::array<const char*, 7> kNames = {
      "wood chopped",      "wood sold",         "berries pressed to juice",
      "gun picked up",     "a building bought", "a research level bought",
      "a reward collected"};

  // The milestones reached since the last check; the names live as long as
  // this object.
  std::vector<const char*> Check(const engine::Scene& scene);
  bool reached(size_t index) const { return reached_[index]; }
  bool reached(const std::string& name) const { return bought_.contains(name); }

 private:
  bool Holds(size_t index, const engine::Scene& scene);
  int Counter(const engine::Scene& scene, int kind);

  // What the checks read every frame, found once instead of searched for.
  engine::Ref<ArcadeManager> arcade_;
  engine::Ref<PlayerCollectable> stack_;
  engine::Ref<PlayerWeapon> weapon_;
  engine::Ref<Build> build_;
  engine::Ref<Upgrade> upgrade_;
  engine::Ref<RewardManager> rewards_;

  std::array<bool, kNames.size()> reached_{};
  int previousWood_ = -1;
  int previousCoins_ = -1;
  size_t previousRewards_ = 0;
  bool rewardsSeen_ = false;
  std::set<std::string> bought_;  // the purchase milestones reported
};
