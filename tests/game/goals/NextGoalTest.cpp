// The next-goal rule on small tables of stations.

#include "game/goals/NextGoal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The counters and carried arrays below use these types as indices, slot 0 for kCoins up to slot 4
// for kJuice, so {0, 9, 0, 0, 0} is nine wood.
constexpr ResourceType kCoins = ResourceType::Type0;
constexpr ResourceType kWood = ResourceType::Type1;
constexpr ResourceType kScrap = ResourceType::Type2;
constexpr ResourceType kBerries = ResourceType::Type3;
constexpr ResourceType kJuice = ResourceType::Type4;

// Fields not set here keep the defaults of StationState. The plain pickup case relies on that: it
// is expected to be usable, so available has to start out true.
StationState At(GoalKind kind, float x, float z) {
  StationState s;
  s.kind = kind;
  s.position = {x, 0.0f, z};
  return s;
}
// A bought unlock is marked only by available being false; its price stays, and 99 coins still
// give no goal for it.
StationState Unlock(float x, ResourceType needs, int32_t price, bool bought = false) {
  StationState s = At(GoalKind::Unlock, x, 0.0f);
  s.needs = needs;
  s.needsAmount = price;
  s.available = !bought;
  return s;
}
StationState Giver(float x, ResourceType offers, bool ready) {
  StationState s = At(GoalKind::Giver, x, 0.0f);
  s.offers = offers;
  s.available = ready;
  return s;
}
// room is how much the station can still accept, so 0 stands for a full taker.
StationState Taker(float x, ResourceType needs, int32_t room) {
  StationState s = At(GoalKind::Taker, x, 0.0f);
  s.needs = needs;
  s.room = room;
  return s;
}
// The lot is the least wood worth a visit: with a lot of 9, a counter of 8 gives no goal and 9
// does.
StationState Market(float x, int32_t lot) {
  StationState s = At(GoalKind::Market, x, 0.0f);
  s.needs = kWood;
  s.needsAmount = lot;
  return s;
}
StationState Tree(float x, bool standing = true) {
  StationState s = At(GoalKind::Harvest, x, 0.0f);
  s.offers = kWood;
  s.available = standing;
  return s;
}
// Takes the station by value, so a case can wrap a helper's result in place. The lower number goes
// first: a market at 20 with priority 1 beats a tree at 1 with priority 5.
StationState WithPriority(StationState s, int32_t priority) {
  s.priority = priority;
  return s;
}

struct Case {
  const char* name;
  std::vector<StationState> stations;
  // Coins, wood and scrap are given to the player here, berries and juice in carried; an unlock
  // priced in juice is paid from the carried column.
  std::array<int32_t, 5> counters;
  std::array<int32_t, 5> carried;
  int expected;  // index, or -1 for no goal
};

TEST(NextGoalTest, ChoosesTheNearestUsableStationOfTheFirstPriority) {
  const Case cases[] = {
      {"nothing to do", {}, {}, {}, -1},
      {"the nearest standing tree", {Tree(5), Tree(2), Tree(-3)}, {}, {}, 1},
      {"a felled tree is skipped", {Tree(1, false), Tree(4)}, {}, {}, 1},
      {"an unlock needs its whole price", {Unlock(1, kCoins, 15)}, {14, 0, 0, 0, 0}, {}, -1},
      {"an affordable unlock", {Unlock(1, kCoins, 15)}, {15, 0, 0, 0, 0}, {}, 0},
      {"a bought unlock is done", {Unlock(1, kCoins, 15, true)}, {99, 0, 0, 0, 0}, {}, -1},
      {"scrap pays for scrap prices only", {Unlock(1, kScrap, 10)}, {50, 0, 9, 0, 0}, {}, -1},
      {"carried juice pays for juice prices", {Unlock(1, kJuice, 6)}, {}, {0, 0, 0, 0, 6}, 0},
      {"a giver still filling", {Giver(1, kBerries, false)}, {}, {}, -1},
      {"a ready giver", {Giver(1, kBerries, true)}, {}, {}, 0},
      {"a ready giver with a full column", {Giver(1, kBerries, true)}, {}, {0, 0, 0, 12, 0}, -1},
      {"a taker with room for what is carried", {Taker(1, kBerries, 2)}, {}, {0, 0, 0, 3, 0}, 0},
      {"a taker of something not carried", {Taker(1, kBerries, 6)}, {}, {0, 0, 0, 0, 3}, -1},
      {"a full taker", {Taker(1, kBerries, 0)}, {}, {0, 0, 0, 3, 0}, -1},
      {"the market under its lot", {Market(1, 9)}, {0, 8, 0, 0, 0}, {}, -1},
      {"the market with a lot of wood", {Market(1, 9)}, {0, 9, 0, 0, 0}, {}, 0},
      {"priority beats distance",
       {WithPriority(Tree(1), 5), WithPriority(Market(20, 3), 1)},
       {0, 3, 0, 0, 0},
       {},
       1},
      {"a pickup waiting for its unlock",
       {[] {
         // The helper has no argument for available, so a lambda called on the spot builds the
         // changed station inside the initializer.
         StationState s = At(GoalKind::Pickup, 1, 0);
         s.available = false;
         return s;
       }()},
       {},
       {},
       -1},
      {"a pickup", {At(GoalKind::Pickup, 1, 0)}, {}, {}, 0},
      {"an unusable first priority falls through",
       {WithPriority(Market(1, 9), 0), WithPriority(Tree(9), 5)},
       {0, 3, 0, 0, 0},
       {},
       1},
  };
  for (const Case& c : cases) {
    // A fresh player for each row keeps its position at the default; from the origin the trees at
    // 5, 2 and -3 give index 1.
    PlayerGoalState player;
    player.counters = c.counters;
    player.carried = c.carried;
    const auto chosen = ChooseNextGoal(c.stations, player);
    // An empty result becomes -1, which no index can be, so one integer comparison covers both
    // outcomes.
    EXPECT_EQ(chosen ? static_cast<int>(*chosen) : -1, c.expected) << c.name;
  }
}

// While the open unlock is not paid, what brings its kind goes first and what
// would spend it waits: the arrow leads to the wreck for a scrap price.
TEST(NextGoalTest, SavingForAnUnlockPrefersWhatBringsItsKind) {
  StationState wreck = Tree(9);
  wreck.offers = kScrap;
  // The tree at 1 and the wreck at 9 share priority 2, so distance alone would pick the tree; only
  // the missing scrap tips the choice to index 2.
  const std::vector<StationState> saving{Unlock(20, kScrap, 30), WithPriority(Tree(1), 2),
                                         WithPriority(wreck, 2)};
  PlayerGoalState player;
  player.counters = {0, 0, 4, 0, 0};
  EXPECT_EQ(SavingFor(saving, player), kScrap);
  EXPECT_EQ(ChooseNextGoal(saving, player), 2u) << "the far wreck before the near tree";
  player.counters = {0, 0, 30, 0, 0};
  EXPECT_EQ(SavingFor(saving, player), std::nullopt) << "paid: nothing to save for";
  // With 30 of 30 scrap the unlock itself is the goal, though it stands 20 away and a tree only 1
  // away.
  EXPECT_EQ(ChooseNextGoal(saving, player), 0u);

  // Juice kept for a juice price: the stand that buys juice waits.
  const std::vector<StationState> juice{Unlock(20, kJuice, 6), Taker(1, kJuice, 5)};
  // Clears the 30 scrap. With 3 of 6 juice carried and room for 5, the stand would be a usable
  // goal if nothing were being saved for.
  player.counters = {};
  player.carried = {0, 0, 0, 0, 3};
  EXPECT_EQ(ChooseNextGoal(juice, player), std::nullopt);
  // Of two open unlocks the one nearer to paid is saved for.
  const std::vector<StationState> two{Unlock(20, kCoins, 100), Unlock(30, kJuice, 6)};
  // The player still carries 3 juice and has no coins: 3 of 6 is half the price, 0 of 100 is none
  // of it.
  EXPECT_EQ(SavingFor(two, player), kJuice);
}

TEST(NextGoalTest, DistanceIsOnTheGroundAndEqualsKeepTheFirst) {
  PlayerGoalState player;
  player.position = {0.0f, 0.0f, 0.0f};
  StationState high = Tree(2);
  high.position.y = 30.0f;  // on the hill: still two metres away on the ground
  // On the ground the distances are 3, 2 and 2, and the tie goes to the lower index. If height
  // counted, the raised tree would be about 30 away and index 2 would win.
  const std::vector<StationState> stations{Tree(3), high, Tree(-2)};
  EXPECT_EQ(ChooseNextGoal(stations, player), 1u);
}

}  // namespace
