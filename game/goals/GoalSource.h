#pragma once
// What a station offers the player and what it needs from them, placed on the
// station in content. The next-goal rule reads these with the station's own
// state (price, stock, room) to choose where the player should go next.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/ResourceType.h"

// How a station is used; each kind reads its state from one sibling component.
enum class GoalKind : int32_t {
  Unlock = 0,   // a PurchasableItem: pay its price in `needs`
  Giver = 1,    // a Giver: collect `offers` when it is ready
  Taker = 2,    // a Taker: hand over carried `needs` while it has room
  Market = 3,   // the market: sell at least `needsAmount` of `needs`
  Harvest = 4,  // a TreeHealth: strike it while it stands
  Pickup = 5,   // a thing taken by walking into it, there until taken
  Defend = 6,   // a wall: with the gun, stand by while `needsAmount` zombies attack it
};
BOOST_DESCRIBE_ENUM(GoalKind, Unlock, Giver, Taker, Market, Harvest, Pickup, Defend)

class GoalSource : public engine::Component {
 public:
  GoalKind kind = GoalKind::Harvest;
  ResourceType offers = ResourceType::Type0;
  ResourceType needs = ResourceType::Type0;
  // The least of `needs` worth the trip (the market's lot); unlocks use their price.
  int32_t needsAmount = 1;
  // Lower goes first; the nearest wins among equals.
  int32_t priority = 0;
  // How close (metres, on the ground) the player stands to use the station.
  float reach = 0.5f;
  // When set, the station waits until this unlock is bought (the gun behind the gate).
  engine::Ref<PurchasableItem> after;
  // The parent whose children attack a defended station (the zone's zombies); unset: anywhere.
  engine::Ref<engine::GameObject> attackers;
  // An unlock's milestone, reported the frame it is bought; empty: none.
  std::string milestone;

  // The enabled stations of a scene, in creation order. Kept as they are
  // enabled and disabled, so the rule reads them every frame without a scene
  // search.
  static std::vector<GoalSource*> Live(const engine::Scene& scene);

  void OnEnable() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(GoalSource, (),
                       (kind, offers, needs, needsAmount, priority, reach, after, attackers,
                        milestone),
                       (), ())
};
