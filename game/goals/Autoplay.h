#pragma once
// The game playing itself, as a player would: it asks the next-goal rule where
// to go, walks there with a finger on the on-screen joystick, stands while the
// station works (a tree being struck, a giver handing out, a price being paid),
// and taps the buttons a player would tap (the market's sell button). Designers
// watch pacing with it; the playthrough test drives the island with it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/goals/NextGoal.h"

namespace engine {
class GameObject;
class Joystick;
class Scene;
}  // namespace engine
class Build;
class Upgrade;

class Autoplay {
 public:
  // Fingers of its own, clear of a real player's.
  static constexpr int kStickFinger = 2000;
  static constexpr int kTapFinger = 2001;
  // Seconds a station may go without any change before the player moves on.
  static constexpr float kDwellSeconds = 1.5f;
  // Seconds at one station at most, however long it keeps giving.
  static constexpr float kMostDwellSeconds = 20.0f;
  // Seconds without headway before the player steps aside around an obstacle.
  static constexpr float kStuckSeconds = 1.0f;
  // Metres from a corner of the way around the water at which the next is taken.
  static constexpr float kCornerReach = 0.6f;
  // Seconds a station that did nothing for the player is left alone.
  static constexpr float kRestSeconds = 8.0f;
  // Seconds between looks at the idle side's buttons.
  static constexpr float kIdleSeconds = 1.0f;
  // Seconds the shops are left alone after a row that would not sell.
  static constexpr float kShopRestSeconds = 30.0f;

  // Feeds this frame's input; call at the start of every frame, before it runs.
  void Apply(const engine::Scene& scene, float deltaTime);

  // The station it is heading to or standing at, if any.
  engine::GameObject* goal() const { return goal_.get(); }

 private:
  void Hold(engine::Vec2 direction, const engine::Scene& scene);
  void Release();
  bool TapButton(engine::GameObject* object);
  bool TapIdleSide(const engine::Scene& scene);
  void DriveRace(const engine::Scene& scene);
  std::array<int32_t, 12> Signature(const engine::Scene& scene);
  // The object at a scene path, looked up again only once the one found is gone.
  engine::GameObject* Found(const engine::Scene& scene, std::string_view path);

  PlayerGoalSources sources_;
  GoalBoard board_;  // the scene read when no arrow reads it
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> found_;
  engine::Ref<Build> build_;
  engine::Ref<Upgrade> upgrade_;
  engine::Ref<engine::Joystick> stick_;
  engine::Ref<engine::GameObject> goal_;
  bool arrived_ = false;
  bool changed_ = false;  // the station did something since the player arrived
  std::vector<std::pair<engine::Ref<engine::GameObject>, float>> resting_;
  float sinceChange_ = 0.0f;
  float dwelt_ = 0.0f;
  std::array<int32_t, 12> signature_{};
  std::optional<engine::Vec2> stickCentre_;
  bool tapDown_ = false;
  float idleFor_ = 0.0f;
  float shopsRest_ = 0.0f;
  bool rowTapped_ = false;
  double moneyAtRowTap_ = 0.0;
  bool liftedThisFrame_ = false;
  float tapCooldown_ = 0.0f;
  std::vector<engine::Vec2> path_;  // corners still to walk to before the station
  bool replan_ = false;             // stuck: the way is found again after the sidestep
  engine::Vec3 lastPosition_{0.0f};
  float stuckFor_ = 0.0f;
  float sidestepFor_ = 0.0f;
  float sidestepSign_ = 1.0f;
  int sidesteps_ = 0;
};
