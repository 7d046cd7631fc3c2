#include "game/goals/Autoplay.h"

#include <algorithm>

#include "engine/input/InputFeed.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/Build.h"
#include "game/economy/BuildModels.h"
#include "game/economy/Upgrade.h"
#include "game/economy/UpgradeModels.h"
#include "game/goals/GoalArrow.h"
#include "game/goals/GroundPath.h"
#include "game/goals/HeldLookup.h"
#include "game/goals/NextGoal.h"
#include "game/goals/RaceLine.h"
#include "game/player/ShoreGuard.h"
#include "game/resources/PlayerCollectable.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/TreeHealth.h"

namespace {

bool Shown(const engine::GameObject* object) {
  return object && object->activeInHierarchy();
}

// The cheapest row the money pays for that is not full (bought `caps[i]` times)
// and whose button takes a tap, or -1. Cheapest first spreads the spending over
// the rows, as prices double with each purchase.
int AffordableRow(const std::vector<int32_t>& prices, const std::vector<int32_t>& counts,
                  const std::vector<int32_t>& caps,
                  const std::vector<engine::Ref<engine::Button>>& buttons, double money,
                  bool needButton) {
  int best = -1;
  for (size_t i = 0; i < prices.size(); ++i) {
    if (i < counts.size() && i < caps.size() && counts[i] >= caps[i]) continue;
    if (!(money > prices[i])) continue;
    if (needButton) {
      engine::Button* button = i < buttons.size() ? buttons[i].get() : nullptr;
      if (!button || !button->IsInteractable()) continue;
    }
    if (best < 0 || prices[i] < prices[static_cast<size_t>(best)]) best = static_cast<int>(i);
  }
  return best;
}

// What stands in the way on foot: buildings and the like (Default) and trees
// and wrecks (Harvestable), probed with a ball of the player's girth at the
// height of its middle.
constexpr engine::LayerMask kObstacleLayers = engine::LayerMask::FromLayers({0, 10});
constexpr float kBodyRadius = 0.4f;
constexpr float kBodyHeight = 0.85f;

// A shop row scrolled out of its list (a thumb that was walking drags the list
// when a window opens under it) takes no tap: scroll the list until the row's
// button shows, as a player would.
void ScrollIntoView(engine::GameObject& button) {
  auto* scroll = button.GetComponentInParent<engine::ScrollView>();
  auto* rect = button.GetComponent<engine::RectTransform>();
  auto* view = scroll ? scroll->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || !view) return;
  const engine::Rect shown = view->ScreenRect(), row = rect->ScreenRect();
  const float scale = view->screenScale().y;
  if (scale <= 0.0f) return;
  if (row.max().y > shown.max().y) scroll->ScrollBy((shown.max().y - row.max().y) / scale);
  if (row.min().y < shown.min().y) scroll->ScrollBy((shown.min().y - row.min().y) / scale);
}

engine::Vec2 Ground(engine::Vec3 v) {
  return {v.x, v.z};
}

}  // namespace

engine::GameObject* Autoplay::Found(const engine::Scene& scene, std::string_view path) {
  auto it =
      std::find_if(found_.begin(), found_.end(), [&](const auto& f) { return f.first == path; });
  if (it == found_.end()) it = found_.insert(found_.end(), {std::string(path), {}});
  const engine::GameObject* held = it->second.get();
  if (!held || held->destroying() || &held->scene() != &scene) it->second = scene.Find(path);
  return it->second.get();
}

void Autoplay::Release() {
  if (stickCentre_) {
    engine::InputFeed::TouchUp(kStickFinger);
    liftedThisFrame_ = true;
  }
  stickCentre_.reset();
}

void Autoplay::Hold(engine::Vec2 direction, const engine::Scene& scene) {
  auto* stick = HeldOrFound(stick_, scene);
  auto* area = stick ? stick->GetComponent<engine::RectTransform>() : nullptr;
  if (!area) return;
  if (!stickCentre_) {
    // A finger lifted this frame lands again from the next one.
    if (liftedThisFrame_) return;
    // The thumb lands this frame and pushes from the next, as a real one would.
    stickCentre_ = area->ScreenRect().center();
    engine::InputFeed::TouchDown(kStickFinger, *stickCentre_);
    return;
  }
  const engine::RectTransform* background = stick->background.get();
  const float radius = (background ? background->ScreenRect().width : area->ScreenRect().width) /
                       2 * stick->handleRange;
  engine::InputFeed::TouchMove(kStickFinger, *stickCentre_ + direction * radius);
}

bool Autoplay::TapButton(engine::GameObject* object) {
  if (!object || tapCooldown_ > 0.0f) return false;
  auto* button = object->GetComponent<engine::Button>();
  auto* rect = object->GetComponent<engine::RectTransform>();
  if (!button || !rect || !button->IsInteractable()) return false;
  engine::InputFeed::TouchDown(kTapFinger, rect->ScreenRect().center());
  tapDown_ = true;
  tapCooldown_ = 0.25f;  // a thumb taps a few times a second at most
  return true;
}

// The idle side, as a player taps it: windows that ask for a tap, waiting
// rewards, and the build and research shops when the money pays for a row.
bool Autoplay::TapIdleSide(const engine::Scene& scene) {
  if (TapButton(Found(scene, "Canvas/WelcomeWindow/Collect"))) return true;
  if (TapButton(Found(scene, "Canvas/RewardWindow/Collect"))) return true;
  auto* build = HeldOrFound(build_, scene);
  auto* upgrade = HeldOrFound(upgrade_, scene);
  const double money = build && build->data ? build->data->moneyAmountDouble : 0.0;
  // A build row is full with a copy on each of its points, a research row at the top level.
  std::vector<int32_t> buildCaps, researchCaps;
  if (build && build->cd_Build) {
    for (const BuildModel& item : build->cd_Build->buildItems)
      buildCaps.push_back(static_cast<int32_t>(item.itemPrefab.objPoints.size()));
  }
  if (upgrade && upgrade->rd_Upgrade)
    researchCaps.assign(upgrade->rd_Upgrade->upgradePrices.size(), Upgrade::kMaxLevel);
  const auto buildRow = [&](bool needButton) {
    if (!build || !build->rd_Build) return -1;
    return AffordableRow(build->rd_Build->buildPrices, build->rd_Build->buildAmounts, buildCaps,
                         build->buildButtons, money, needButton);
  };
  const auto researchRow = [&](bool needButton) {
    if (!upgrade || !upgrade->rd_Upgrade) return -1;
    return AffordableRow(upgrade->rd_Upgrade->upgradePrices, upgrade->rd_Upgrade->upgradeAmounts,
                         researchCaps, upgrade->upgradeButtons, money, needButton);
  };
  // A row tapped last time that took no money is full: close and leave the shops a while.
  const bool lastTapBought = !rowTapped_ || money < moneyAtRowTap_;
  rowTapped_ = false;
  if (!lastTapBought) shopsRest_ = kShopRestSeconds;
  const auto tapRow = [&](const engine::Ref<engine::Button>& button) {
    ScrollIntoView(button->gameObject());
    rowTapped_ = TapButton(&button->gameObject());
    moneyAtRowTap_ = money;
    return rowTapped_;
  };
  if (Shown(Found(scene, "Canvas/BuildWindow"))) {
    const int row = lastTapBought ? buildRow(true) : -1;
    if (row >= 0) return tapRow(build->buildButtons[static_cast<size_t>(row)]);
    return TapButton(Found(scene, "Canvas/BuildWindow/Close"));
  }
  if (Shown(Found(scene, "Canvas/UpgradeWindow"))) {
    const int row = lastTapBought ? researchRow(true) : -1;
    if (row >= 0) return tapRow(upgrade->upgradeButtons[static_cast<size_t>(row)]);
    return TapButton(Found(scene, "Canvas/UpgradeWindow/Close"));
  }
  if (engine::GameObject* column = Found(scene, "Canvas/RewardButtons")) {
    for (engine::Transform* child : column->transform().children())
      if (TapButton(&child->gameObject())) return true;
  }
  if (shopsRest_ > 0.0f) return false;
  // The shop whose cheapest open row costs less goes first, so neither starves.
  const int b = buildRow(false), r = researchRow(false);
  const bool buildFirst =
      b >= 0 && (r < 0 || build->rd_Build->buildPrices[static_cast<size_t>(b)] <=
                              upgrade->rd_Upgrade->upgradePrices[static_cast<size_t>(r)]);
  if (buildFirst && TapButton(Found(scene, "Canvas/Menu/Build"))) return true;
  if (r >= 0 && TapButton(Found(scene, "Canvas/Menu/Research"))) return true;
  if (b >= 0 && TapButton(Found(scene, "Canvas/Menu/Build"))) return true;
  return false;
}

// What using a station changes for the player (and a tree's health, a price):
// while it keeps changing the player stays. A giver's own stock is left out, as
// it refills while the player stands there with a full column.
std::array<int32_t, 12> Autoplay::Signature(const engine::Scene& scene) {
  std::array<int32_t, 12> s{};
  const PlayerGoalState player = ReadPlayerGoalState(scene, sources_);
  for (size_t i = 0; i < 5; ++i) {
    s[i] = player.counters[i];
    s[5 + i] = player.carried[i];
  }
  if (engine::GameObject* station = goal_.get()) {
    if (auto* tree = station->GetComponent<TreeHealth>())
      s[10] = static_cast<int32_t>(tree->currentHealth * 100.0f);
    if (auto* item = station->GetComponent<PurchasableItem>()) s[10] = item->runtimePrice;
  }
  return s;
}

// On the race track (the garage's pad took the player there): drive its laps,
// then back to the island.
void Autoplay::DriveRace(const engine::Scene& scene) {
  engine::GameObject* track = Found(scene, "Race");
  const auto* race = track ? track->GetComponent<engine::RaceCheckpointManager>() : nullptr;
  if (!race) return;
  if (race->finished) {
    TapButton(Found(scene, "Canvas/Back"));
    return;
  }
  engine::GameObject* racer = race->racer.get();
  if (auto* car = racer ? racer->GetComponent<engine::VehicleController>() : nullptr)
    SteerAlongTrack(*race, *car);
}

void Autoplay::Apply(const engine::Scene& scene, float deltaTime) {
  liftedThisFrame_ = false;
  if (tapDown_) engine::InputFeed::TouchUp(kTapFinger);
  tapDown_ = false;
  tapCooldown_ -= deltaTime;
  for (auto& [station, left] : resting_) left -= deltaTime;
  std::erase_if(resting_, [](const auto& r) { return r.second <= 0.0f || !r.first.get(); });

  auto* stack = HeldOrFound(sources_.stack, scene);
  if (!stack) {
    Release();
    DriveRace(scene);
    return;
  }
  // A first launch shows the tutorial's pages: read them through.
  if (TapButton(Found(scene, "Canvas/Tutorial/Next"))) return;
  idleFor_ += deltaTime;
  shopsRest_ -= deltaTime;
  if (idleFor_ >= kIdleSeconds) {
    idleFor_ = 0.0f;
    if (TapIdleSide(scene)) {
      idleFor_ = kIdleSeconds - 0.3f;  // the window it opened is answered soon
    } else {
      TapButton(Found(scene, "Canvas/IdleButton"));
    }
  }
  // The market's panel is open while the player stands at its door: sell.
  TapButton(Found(scene, "Canvas/MarketPanel/Sell"));

  const engine::Vec3 position = stack->transform().position();
  if (arrived_ && goal_.get()) {
    Release();
    const auto now = Signature(scene);
    if (now != signature_) {
      signature_ = now;
      sinceChange_ = 0.0f;
      changed_ = true;
    }
    sinceChange_ += deltaTime;
    dwelt_ += deltaTime;
    if (sinceChange_ < kDwellSeconds && dwelt_ < kMostDwellSeconds) return;
    // Nothing happened there: let the station rest before trying it again.
    if (!changed_) resting_.emplace_back(goal_, kRestSeconds);
    arrived_ = false;
    goal_ = {};
  }

  // The arrow's reading when there is one: the scene is read once a frame.
  GoalArrow* arrow = scene.live<GoalArrow>().Find([](const GoalArrow&) { return true; });
  const GoalReading& reading = (arrow ? arrow->board() : board_).Read(scene);
  auto stations = reading.stations;
  std::erase_if(stations, [&](const auto& s) {
    return std::any_of(resting_.begin(), resting_.end(),
                       [&](const auto& r) { return r.first.get() == s.first; });
  });
  std::vector<StationState> states;
  for (const auto& [object, state] : stations) states.push_back(state);
  const auto chosen = ChooseNextGoal(states, reading.player);
  if (!chosen) {
    goal_ = {};
    Release();
    return;
  }
  const bool newGoal = goal_.get() != stations[*chosen].first;
  if (newGoal) {
    goal_ = engine::Ref<engine::GameObject>(stations[*chosen].first);
    stuckFor_ = 0.0f;
    sidesteps_ = 0;
    sidestepFor_ = 0.0f;
    lastPosition_ = position;
  }
  if (newGoal || (replan_ && sidestepFor_ <= 0.0f)) {
    // Around the water when the straight line leaves the land; again from
    // where a sidestep left the player.
    replan_ = false;
    path_.clear();
    if (auto* guard = stack->GetComponent<ShoreGuard>()) {
      const float y = position.y;
      GroundPathOptions options;
      options.reach = states[*chosen].reach + kBodyRadius;
      path_ = FindGroundPath(
          Ground(position), Ground(states[*chosen].position),
          [&](engine::Vec2 p) {
            return guard->IsWalkable({p.x, y, p.y}) &&
                   !engine::Physics::CheckSphere({p.x, y + kBodyHeight, p.y}, kBodyRadius,
                                                 kObstacleLayers, engine::QueryTriggers::Ignore);
          },
          options);
      path_.pop_back();  // the station itself, walked to below
    }
  }
  const StationState& target = states[*chosen];
  while (!path_.empty() && glm::length(path_.front() - Ground(position)) < kCornerReach)
    path_.erase(path_.begin());
  const engine::Vec2 toward = Ground(target.position) - Ground(position);
  const float distance = glm::length(toward);
  if (distance <= target.reach) {
    Release();
    arrived_ = true;
    changed_ = false;
    dwelt_ = 0.0f;
    sinceChange_ = 0.0f;
    signature_ = Signature(scene);
    return;
  }
  engine::Vec2 direction = toward / distance;
  if (!path_.empty()) direction = glm::normalize(path_.front() - Ground(position));
  stuckFor_ += deltaTime;
  if (stuckFor_ >= kStuckSeconds) {
    if (glm::length(Ground(position) - Ground(lastPosition_)) < 0.5f) {
      // Round the obstacle along one side; after a few tries, the other side.
      sidestepFor_ = 1.0f;
      if (++sidesteps_ % 4 == 0) sidestepSign_ = -sidestepSign_;
      replan_ = true;
      // A thumb that landed while the stick was not taking touches lands again.
      Release();
    }
    stuckFor_ = 0.0f;
    lastPosition_ = position;
  }
  if (sidestepFor_ > 0.0f) {
    sidestepFor_ -= deltaTime;
    direction = engine::Vec2{-direction.y * sidestepSign_, direction.x * sidestepSign_};
  }
  Hold(direction, scene);
}
