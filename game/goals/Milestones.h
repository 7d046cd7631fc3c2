#pragma once
// The island's milestones in the order a first play reaches them. A run checks
// them after every frame; each is reported once, the frame it first holds.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Scene;
}
class ArcadeManager;
class Build;
class PlayerCollectable;
class PlayerWeapon;
class PurchasableItem;
class RewardManager;
class Upgrade;

class Milestones {
 public:
  static constexpr std::array<const char*, 10> kNames = {"wood chopped",
                                                         "wood sold",
                                                         "farm unlocked",
                                                         "press ground bought",
                                                         "berries pressed to juice",
                                                         "arena gate opened",
                                                         "gun picked up",
                                                         "a building bought",
                                                         "a research level bought",
                                                         "a reward collected"};

  // The milestones reached since the last check (names from kNames).
  std::vector<const char*> Check(const engine::Scene& scene);
  bool reached(size_t index) const { return reached_[index]; }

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
  std::array<engine::Ref<PurchasableItem>, 3> unlocks_;

  std::array<bool, kNames.size()> reached_{};
  int previousWood_ = -1;
  int previousCoins_ = -1;
  size_t previousRewards_ = 0;
  bool rewardsSeen_ = false;
};
