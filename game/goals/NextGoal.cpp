/*
 * Turns the scene into plain station and player records, then picks the station to visit next.
 * ReadStations makes a StationState from each live GoalSource and ReadPlayerGoalState gathers what
 * the player holds. ChooseNextGoal drops the stations CanUse refuses and ranks the rest, leaning
 * toward the kind SavingFor names. Choosing yields only an index, so the states must stay in the
 * same order as the station list that holds the objects. GoalBoard keeps one frame's reading for
 * its callers to share.
 */
#include "game/goals/NextGoal.h"

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/combat/PlayerWeapon.h"
#include "game/combat/Zombie.h"
#include "game/core/IntVariable.h"
#include "game/goals/HeldLookup.h"
#include "game/resources/ArcadeData.h"
#include "game/resources/ArcadeManager.h"
#include "game/resources/Giver.h"
#include "game/resources/PlayerCollectable.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/Taker.h"
#include "game/resources/TreeHealth.h"

namespace {

// Adding the two never counts an item twice, because ReadPlayerGoalState zeroes the counters of
// Type3 and Type4.
int32_t Have(const PlayerGoalState& player, ResourceType kind) {
  const auto i = static_cast<size_t>(ResourceIndexOf(kind));
  return player.counters[i] + player.carried[i];
}

}  // namespace

bool CanUse(const StationState& s, const PlayerGoalState& player) {
  const auto carried = [&](ResourceType kind) {
    return player.carried[static_cast<size_t>(ResourceIndexOf(kind))];
  };
  if (!s.available) return false;  // bought, felled, filling, or waiting for its unlock
  switch (s.kind) {
    case GoalKind::Unlock:
      // An unlock with nothing left to pay is refused, so a price of 0 never becomes a goal.
      return s.available && s.needsAmount > 0 && Have(player, s.needs) >= s.needsAmount;
    case GoalKind::Giver:
      // The limit is held against this kind alone: a column full of another kind does not rule the
      // giver out.
      return s.available && carried(s.offers) < player.carryLimit;
    case GoalKind::Taker:
      // Room starts at 0, so a station without a Taker component is refused here.
      return s.room > 0 && carried(s.needs) > 0;
    case GoalKind::Market:
      // Only counters pay at the market, not the column. A lot of 0 still asks for one unit.
      return player.counters[static_cast<size_t>(ResourceIndexOf(s.needs))] >=
             std::max(1, s.needsAmount);
    case GoalKind::Harvest:
    case GoalKind::Pickup:
      return s.available;
    case GoalKind::Defend:
      return player.armed;
  }
  return false;
}

std::optional<ResourceType> SavingFor(const std::vector<StationState>& stations,
                                      const PlayerGoalState& player) {
  const StationState* target = nullptr;
  float targetShare = 0.0f;
  for (const StationState& s : stations) {
    if (s.kind != GoalKind::Unlock || !s.available || s.needsAmount <= 0) continue;
    // 30 held toward 40 is a share of 0.75 and beats 10 toward 20 at 0.5, but only between equal
    // priorities; a lower priority number wins whatever its share. The skip above keeps the
    // divisor positive.
    const float share = static_cast<float>(Have(player, s.needs)) / s.needsAmount;
    if (!target || s.priority < target->priority ||
        (s.priority == target->priority && share > targetShare)) {
      target = &s;
      targetShare = share;
    }
  }
  // Once the leading unlock is affordable nothing is saved for, even if others of its priority are
  // still short: shares of 1.2 and 0.5 give no kind.
  if (!target || targetShare >= 1.0f) return std::nullopt;
  return target->needs;
}

std::optional<size_t> ChooseNextGoal(const std::vector<StationState>& stations,
                                     const PlayerGoalState& player) {
  const std::optional<ResourceType> wanted = SavingFor(stations, player);
  // What a station brings: a tree or giver what it offers, the market coins.
  const auto brings = [](const StationState& s) -> std::optional<ResourceType> {
    if (s.kind == GoalKind::Harvest || s.kind == GoalKind::Giver) return s.offers;
    if (s.kind == GoalKind::Market) return ResourceType::Type0;
    return std::nullopt;
  };
  const auto spends = [](const StationState& s) {
    return s.kind == GoalKind::Taker || s.kind == GoalKind::Market;
  };
  const auto priority = [&](const StationState& s) {
    // While saving, a priority 3 tree that offers the wanted kind ranks as 2, level with the real
    // 2s, and distance then decides between them.
    return wanted && brings(s) == wanted ? s.priority - 1 : s.priority;
  };
  std::optional<size_t> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < stations.size(); ++i) {
    const StationState& s = stations[i];
    if (!CanUse(s, player)) continue;
    // Dropped, not just ranked lower: with nothing else usable the answer is no goal instead of
    // spending the savings.
    if (wanted && spends(s) && s.needs == *wanted) continue;  // kept for the unlock
    engine::Vec3 d = s.position - player.position;
    d.y = 0.0f;  // distance on the ground: stations stand on slopes and slabs
    // The squared length orders stations as the true distance would, without a square root.
    const float distance = glm::dot(d, d);
    // The empty check comes first because the other tests read the current best. On a full tie the
    // earlier station stays.
    if (!best || priority(s) < priority(stations[*best]) ||
        (priority(s) == priority(stations[*best]) && distance < bestDistance)) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

// Whatever the scene lacks keeps its default: no stack leaves the carry limit at 12 and the column
// empty, no weapon leaves the player unarmed.
PlayerGoalState ReadPlayerGoalState(const engine::Scene& scene, PlayerGoalSources& sources) {
  PlayerGoalState player;
  if (auto* stack = HeldOrFound(sources.stack, scene)) {
    player.position = stack->transform().position();
    for (size_t i = 0; i < player.carried.size(); ++i)
      player.carried[i] = stack->ReturnCurrentCollectedCount(static_cast<ResourceType>(i));
    if (stack->MaxCollectableCount) player.carryLimit = stack->MaxCollectableCount->Value();
  }
  if (auto* arcade = HeldOrFound(sources.arcade, scene); arcade && arcade->ArcadeData) {
    const auto& counters = arcade->ArcadeData->CurrentResources;
    for (size_t i = 0; i < player.counters.size() && i < counters.size(); ++i)
      if (counters[i]) player.counters[i] = counters[i]->Value();
  }
  if (auto* weapon = HeldOrFound(sources.weapon, scene)) player.armed = weapon->isUpgradedWeapon;
  // The carried kinds are never on a counter; their counters mirror the column.
  player.counters[static_cast<size_t>(ResourceType::Type3)] = 0;
  player.counters[static_cast<size_t>(ResourceType::Type4)] = 0;
  return player;
}

// These sources end with the call, so nothing found here is kept for the next one.
PlayerGoalState ReadPlayerGoalState(const engine::Scene& scene) {
  PlayerGoalSources sources;
  return ReadPlayerGoalState(scene, sources);
}

std::vector<std::pair<engine::GameObject*, StationState>> ReadStations(const engine::Scene& scene) {
  std::vector<std::pair<engine::GameObject*, StationState>> out;
  for (GoalSource* source : GoalSource::Live(scene)) {
    engine::GameObject& object = source->gameObject();
    StationState s;
    s.position = source->transform().position();
    s.kind = source->kind;
    s.offers = source->offers;
    s.needs = source->needs;
    s.needsAmount = source->needsAmount;
    s.priority = source->priority;
    s.reach = source->reach;
    // The values copied from the source are a starting point; the live component overrides them
    // where it knows better. Unlocks, givers and trees without their component are closed, while
    // markets and pickups stay available.
    switch (source->kind) {
      case GoalKind::Unlock:
        if (auto* item = object.GetComponent<PurchasableItem>()) {
          s.available = !item->isPurchased;
          s.needs = item->purchasableType;
          s.needsAmount = item->runtimePrice;
        } else {
          s.available = false;
        }
        break;
      case GoalKind::Giver:
        if (auto* giver = object.GetComponent<Giver>()) {
          if (giver->giverType == ResourceType::Type3) {
            // The counted hand-out: ready while it has hand-outs left.
            s.available = !giver->giver3VariableOfPlayer ||
                          giver->giver3VariableOfPlayer->Value() < Giver::kHandOutLimit;
          } else {
            // Ready only when full: with a maximum of 6, five gifts are not enough. A maximum of 0
            // is never ready, though an empty list would match it.
            s.available = giver->MaxGiftCount > 0 &&
                          static_cast<int32_t>(giver->GiftList.size()) >= giver->MaxGiftCount;
          }
        } else {
          s.available = false;
        }
        break;
      case GoalKind::Taker:
        if (auto* taker = object.GetComponent<Taker>()) {
          s.needs = taker->takerType;
          // A taker for 10 that holds 7 has room for 3; at 0 CanUse turns it down.
          s.room = taker->MaxTakerCount - taker->TakedObjectsCount;
        }
        break;
      case GoalKind::Harvest:
        if (auto* tree = object.GetComponent<TreeHealth>()) {
          s.available = tree->currentHealth > 0.0f;
          s.offers = tree->collectableType;
        } else {
          s.available = false;
        }
        break;
      case GoalKind::Defend: {
        // Zombies standing at the wall, within twice the reach of where the player stands.
        int32_t attacking = 0;
        const float near = 2.0f * source->reach;
        const auto count = [&](const Zombie* z) {
          engine::Vec3 d = z->transform().position() - s.position;
          d.y = 0.0f;
          // Only zombies that have stopped count. Both sides are squared: a reach of 0.5 gives a
          // radius of 1.
          if (!z->isMove && glm::dot(d, d) <= near * near) ++attacking;
        };
        // With an attackers group set, only its direct children are counted; otherwise the whole
        // scene is searched.
        if (const engine::GameObject* attackers = source->attackers.get()) {
          for (const engine::Transform* child : attackers->transform().children()) {
            const engine::GameObject& o = child->gameObject();
            if (!o.activeInHierarchy() || o.destroying()) continue;
            if (const Zombie* z = o.GetComponent<Zombie>()) count(z);
          }
        } else {
          for (const Zombie* z : scene.FindObjectsOfType<Zombie>()) count(z);
        }
        // At least one attacker is required, so an amount of 0 does not open the station at a
        // quiet wall.
        s.available = attacking >= std::max(1, source->needsAmount);
        break;
      }
      case GoalKind::Market:
      case GoalKind::Pickup:
        break;
    }
    // Runs after the switch so that an unbought prerequisite closes a station of any kind. No
    // prerequisite leaves the result alone.
    if (const PurchasableItem* first = source->after.get(); first && !first->isPurchased)
      s.available = false;
    out.emplace_back(&object, s);
  }
  return out;
}

std::optional<Goal> FindNextGoal(const engine::Scene& scene, PlayerGoalSources& sources) {
  const auto stations = ReadStations(scene);
  std::vector<StationState> states;
  states.reserve(stations.size());
  // Copied in order, so the index chosen from the states also fits the stations.
  for (const auto& [object, state] : stations) states.push_back(state);
  const auto index = ChooseNextGoal(states, ReadPlayerGoalState(scene, sources));
  if (!index) return std::nullopt;
  return Goal{stations[*index].first, states[*index]};
}

std::optional<Goal> FindNextGoal(const engine::Scene& scene) {
  PlayerGoalSources sources;
  return FindNextGoal(scene, sources);
}

const GoalReading& GoalBoard::Read(const engine::Scene& scene) {
  const int frame = engine::Time::frameCount();
  // A goal destroyed since the reading is gone for the rule at once.
  const engine::GameObject* goal = next_.get();
  // Only a reading that named a goal can lose it; an answer of no goal is reused for the rest of
  // the frame.
  const bool goalGone = reading_.next && (!goal || goal->destroying());
  // The caller gets a reference to the member, so a later fresh read changes what it sees.
  if (scene_ == &scene && frame_ == frame && !goalGone) return reading_;
  scene_ = &scene;
  frame_ = frame;
  reading_.stations = ReadStations(scene);
  reading_.player = ReadPlayerGoalState(scene, sources_);
  std::vector<StationState> states;
  states.reserve(reading_.stations.size());
  for (const auto& [object, state] : reading_.stations) states.push_back(state);
  reading_.next = ChooseNextGoal(states, reading_.player);
  // Held as a Ref beside the raw pointers in the reading, so the next call can test whether the
  // goal still exists.
  next_ = reading_.next ? reading_.stations[*reading_.next].first : nullptr;
  return reading_;
}

std::optional<Goal> GoalBoard::Next(const engine::Scene& scene) {
  const GoalReading& r = Read(scene);
  if (!r.next) return std::nullopt;
  const auto& [object, state] = r.stations[*r.next];
  return Goal{object, state};
}
