#pragma once
// The next-goal rule: of the stations the player can use now, the one with the
// lowest priority, nearest first. The rule is pure (StationState in, index out)
// so it is tested on small tables; FindNextGoal feeds it from a scene.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/goals/GoalSource.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class ArcadeManager;
class PlayerCollectable;
class PlayerWeapon;

struct StationState {
  engine::Vec3 position{0.0f};
  GoalKind kind = GoalKind::Harvest;
  ResourceType offers = ResourceType::Type0;
  ResourceType needs = ResourceType::Type0;
  int32_t needsAmount = 1;  // an unlock's remaining price, the market's lot
  int32_t priority = 0;
  float reach = 0.5f;
  bool available = true;  // an unlock not bought yet, a tree standing, a giver ready
  int32_t room = 0;       // a taker's free slots
};

struct PlayerGoalState {
  engine::Vec3 position{0.0f};
  std::array<int32_t, 5> counters{};  // the counter-only kinds' balances
  std::array<int32_t, 5> carried{};   // items on the column, per kind
  int32_t carryLimit = 12;
  bool armed = false;  // holds the gun
};

// True when the player can use the station now.
bool CanUse(const StationState& station, const PlayerGoalState& player);

// The kind the player saves for: that of the open unlock nearest to paid (of
// the first priority), while it is not paid yet. Stations that bring it go one
// priority earlier, and takers and the market leave it alone meanwhile, so the
// arrow leads to what the next unlock needs.
std::optional<ResourceType> SavingFor(const std::vector<StationState>& stations,
                                      const PlayerGoalState& player);

// The index of the station to go to next, or none when nothing can be done.
std::optional<size_t> ChooseNextGoal(const std::vector<StationState>& stations,
                                     const PlayerGoalState& player);

struct Goal {
  engine::GameObject* station = nullptr;  // valid for the frame it was found in
  StationState state;
};

// The player's side of the scene, found once by a reader that asks every frame.
struct PlayerGoalSources {
  engine::Ref<PlayerCollectable> stack;
  engine::Ref<ArcadeManager> arcade;
  engine::Ref<PlayerWeapon> weapon;
};

// The player's state and every active GoalSource's station state, read from the scene.
PlayerGoalState ReadPlayerGoalState(const engine::Scene& scene, PlayerGoalSources& sources);
PlayerGoalState ReadPlayerGoalState(const engine::Scene& scene);
std::vector<std::pair<engine::GameObject*, StationState>> ReadStations(const engine::Scene& scene);

// The rule applied to the scene: the station the player should use next.
std::optional<Goal> FindNextGoal(const engine::Scene& scene, PlayerGoalSources& sources);
std::optional<Goal> FindNextGoal(const engine::Scene& scene);

// What the rule reads from a scene, and its answer.
struct GoalReading {
  std::vector<std::pair<engine::GameObject*, StationState>> stations;  // valid for the frame
  PlayerGoalState player;
  std::optional<size_t> next;  // index into `stations`
};

// The scene read for the next goal at most once a frame: the first to ask in
// a frame (autoplay at the frame's start, else the arrow) reads it, and every
// later reader that frame shares the reading. Reading every station is the
// costly part; choosing among them again is cheap.
class GoalBoard {
 public:
  const GoalReading& Read(const engine::Scene& scene);
  std::optional<Goal> Next(const engine::Scene& scene);

 private:
  PlayerGoalSources sources_;
  GoalReading reading_;
  // The chosen station, checked before the reading is reused.
  engine::Ref<engine::GameObject> next_;
  const engine::Scene* scene_ = nullptr;
  int frame_ = 0;
};
