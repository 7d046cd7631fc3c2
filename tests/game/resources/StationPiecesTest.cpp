// The chain's own stations on a small line: a berry grid, a stand or press
// counter, and the pieces that work them (the stand's sales, the backpack,
// a hired helper, the supply boat).

#include <gtest/gtest.h>

#include "game/core/Vector3Variable.h"
#include "game/resources/Backpack.h"
#include "game/resources/Boat.h"
#include "game/resources/Giver.h"
#include "game/resources/GiverPrefabs_Data.h"
#include "game/resources/Helper.h"
#include "game/resources/JuiceStand.h"
#include "game/resources/ObjectTrigger.h"
#include "game/resources/Taker.h"
#include "tests/game/resources/ResourceFixture.h"

namespace {

// Adds builders for the two ends of a chain, a patch that produces items and a counter that
// receives them, so that each test only places the piece working between them.
class StationPiecesTest : public restest::ResourceFixture {
 protected:
  // The base set-up comes first because it gives the templates their objects. They are added in
  // index order, so entry k of the prefab list belongs to kind k.
  void SetUp() override {
    ResourceFixture::SetUp();
    for (auto& t : templates) prefabs.Prefabs.push_back(&t);
    speed.Value(0.1f);
    spacing.Value({0.5f, 0.5f, 0.0f});
  }

  // A 3 x 2 grid of berries at x = `x`, filling every 0.1 s.
  Giver* MakeGrid(float x) {
    // The grid holds 3 * 2 * 1 = 6 items and is full after roughly 0.6 s. One frame runs before
    // GiftGenerate so that the giver has started by then. What it hands out is the collectable
    // type, Type3, which matches the default kind of MakeCounter.
    engine::GameObject* o = scene().CreateObject("Patch");
    o->transform().SetPosition({x, 0.0f, 0.0f});
    o->AddComponent<ObjectTrigger>();
    auto* giver = o->AddComponent<Giver>();
    giver->giverType = ResourceType::Type1;
    giver->collectableType = ResourceType::Type3;
    giver->giverPrefabs = &prefabs;
    giver->GenerationSpeed = &speed;
    giver->GiftParent = &o->transform();
    giver->Offset = &spacing;
    giver->xCount = 3;
    giver->yCount = 2;
    giver->zCount = 1;
    Frames(1);
    giver->GiftGenerate();
    return giver;
  }
  // A counter of `slots` slots at x = `x` taking `kind`.
  Taker* MakeCounter(float x, int slots, ResourceType kind = ResourceType::Type3) {
    // No frame is run here, unlike in MakeGrid, so a caller can still add components such as the
    // stand before anything starts. The slots are given no positions of their own; only their
    // number matters to these tests. counterText follows the counter made last.
    engine::GameObject* o = scene().CreateObject("Counter");
    o->transform().SetPosition({x, 0.0f, 0.0f});
    o->AddComponent<ObjectTrigger>()->triggeredObject = player;
    auto* taker = o->AddComponent<Taker>();
    taker->takerType = kind;
    taker->TakerParent = &o->transform();
    for (int i = 0; i < slots; ++i)
      taker->TakerPositions.emplace_back(
          &scene().CreateObject("Slot", &o->transform())->transform());
    counterText = o->AddComponent<engine::Text>();
    taker->CounterText = counterText;
    return taker;
  }

  GiverPrefabs_Data prefabs;
  FloatVariable speed;
  Vector3Variable spacing;
  engine::Text* counterText = nullptr;
};

TEST_F(StationPiecesTest, TheStandSellsWhatItIsHandedOneItemAtATimeForItsPrice) {
  // Fifty units away, the player is not standing at the counter, so the visits are the ones the
  // test makes by calling the trigger methods.
  player->transform().SetPosition({0.0f, 0.0f, 50.0f});
  Carry(ResourceType::Type4, 5);
  Taker* taker = MakeCounter(0.0f, 4, ResourceType::Type4);
  auto* stand = taker->gameObject().AddComponent<JuiceStand>();
  stand->coinsPerItem = 3;
  stand->sellSeconds = 0.5f;
  int sold = 0;
  stand->OnSold.AddListener([&] { ++sold; });
  Frames(1);
  taker->TriggerEnter();
  Seconds(0.45);  // four handed over, none sold yet
  EXPECT_EQ(Count(ResourceType::Type0), 0);
  // Four sales at 0.5 s each fit into this wait and bring 4 * 3 = 12 coins. The fifth item is
  // still on the player's back, as the counter had only four slots.
  Seconds(2.2);
  EXPECT_EQ(sold, 4);
  EXPECT_EQ(Count(ResourceType::Type0), 12);
  EXPECT_EQ(taker->TakedObjectsCount, 0);
  EXPECT_EQ(counterText->text, "0/4");
  // Selling made room: the next visit hands over the rest.
  taker->TriggerExit();
  taker->TriggerEnter();
  // One second is enough for a single hand-over and a single sale, which takes the coins from 12
  // to 15.
  Seconds(1.0);
  EXPECT_EQ(sold, 5);
  EXPECT_EQ(Count(ResourceType::Type0), 15);
  EXPECT_EQ(Count(ResourceType::Type4), 0);
  Seconds(2.0);
  EXPECT_EQ(Count(ResourceType::Type0), 15) << "an empty counter sells nothing";
}

// Both backpacks write to the variable that the player's stack reads as its limit. The limit goes
// from 10 to 16 to 20, and raising the smaller one again leaves it at 20, so the order of the
// calls does not matter.
TEST_F(StationPiecesTest, ABackpackRaisesTheCarryLimitAndASmallerOneNeverLowersIt) {
  engine::GameObject* o = scene().CreateObject("Backpacks");
  auto* second = o->AddComponent<Backpack>();
  second->capacity = 20;
  second->carryLimit = &maxCount;
  auto* first = o->AddComponent<Backpack>();
  first->capacity = 16;
  first->carryLimit = &maxCount;
  ASSERT_EQ(maxCount.Value(), 10);
  first->Raise();
  EXPECT_EQ(maxCount.Value(), 16);
  // Eighteen are tried against a limit of 16, so the last two are refused.
  Carry(ResourceType::Type3, 18);
  EXPECT_EQ(Count(ResourceType::Type3), 16) << "the stack obeys the raised limit";
  second->Raise();
  first->Raise();  // restored after the bigger one
  EXPECT_EQ(maxCount.Value(), 20);
}

TEST_F(StationPiecesTest, AHelperCarriesBerriesFromItsPatchToItsCounterWithinTheLimit) {
  Giver* patch = MakeGrid(0.0f);
  Taker* counter = MakeCounter(6.0f, 12);
  engine::GameObject* o = scene().CreateObject("Helper");
  o->transform().SetPosition({3.0f, 0.0f, 0.0f});
  auto* helper = o->AddComponent<Helper>();
  helper->giver = patch;
  helper->taker = counter;
  helper->carryLimit = &maxCount;
  maxCount.Value(4);
  // Three seconds are plenty for the patch to fill up, so the six gifts still lying there show
  // that an unhired helper takes none.
  Seconds(3.0);
  EXPECT_EQ(o->transform().position(), engine::Vec3(3.0f, 0.0f, 0.0f)) << "not hired yet";
  EXPECT_EQ(patch->GiftList.size(), 6u);

  helper->Hire();
  int most = 0;
  // The load is sampled every frame over 20 s because it rises and falls with each trip; a look at
  // the end alone could miss a moment above the limit.
  for (int f = 0; f < 60 * 20; ++f) {
    Frames(1);
    most = std::max(most, helper->carried());
  }
  EXPECT_EQ(most, 4) << "the helper's column stops at the player's limit";
  EXPECT_GE(counter->TakedObjectsCount, 8) << "two trips at least";
  // Delivered items must hang under the counter and not under the helper, or they would travel off
  // with it.
  for (auto& item : counter->TakedObjects)
    EXPECT_EQ(item->transform().parent(), &counter->transform());
  // Its load is its own: the player's counters and column never moved.
  EXPECT_EQ(Count(ResourceType::Type3), 0);
  EXPECT_EQ(Carried(ResourceType::Type3), 0u);

  // A full counter keeps it waiting there with its load.
  Seconds(20.0);
  ASSERT_EQ(counter->TakedObjectsCount, 12);
  EXPECT_FALSE(helper->headingToGiver());
  EXPECT_GT(helper->carried(), 0);
  EXPECT_LT(glm::distance(o->transform().position(), counter->transform().position()), 1.0f);
}

TEST_F(StationPiecesTest, ALaunchedBoatUnloadsCratesAndScrapAtEachArrival) {
  engine::GameObject* dockObject = scene().CreateObject("Dock");
  dockObject->transform().SetPosition({0.0f, 0.0f, 0.0f});
  auto* shelf = dockObject->AddComponent<Giver>();
  shelf->giverType = ResourceType::Type2;
  shelf->collectableType = ResourceType::Type3;
  shelf->isGeneratingWithResource = true;
  shelf->giverPrefabs = &prefabs;
  shelf->GiftParent = &dockObject->transform();
  // Six spots set the capacity of the shelf, deliberately less than the two loads of four that
  // arrive during the test.
  for (int i = 0; i < 6; ++i)
    shelf->SpesificPositionsList.emplace_back(
        &scene().CreateObject("Spot", &dockObject->transform())->transform());
  engine::GameObject* seaPoint = scene().CreateObject("Sea");
  seaPoint->transform().SetPosition({9.0f, 0.0f, 0.0f});
  engine::GameObject* o = scene().CreateObject("Boat");
  // The boat starts exactly at its sea point, so the first leg is the full 9 units.
  o->transform().SetPosition({9.0f, 0.0f, 0.0f});
  auto* boat = o->AddComponent<Boat>();
  boat->sea = &seaPoint->transform();
  boat->dock = &dockObject->transform();
  boat->crates = shelf;
  boat->cratesPerTrip = 4;
  boat->scrapPerTrip = 5;
  boat->speed = 3.0f;
  boat->waitSeconds = 1.0f;
  Seconds(5.0);
  EXPECT_EQ(boat->trips(), 0) << "moored until launched";

  boat->Launch();
  // The crossing takes 9 / 3 = 3 s, so the boat is still under way at 2.9 s and has arrived by 3.4
  // s.
  Seconds(2.9);
  EXPECT_EQ(boat->trips(), 0);
  Seconds(0.5);  // 9 m at 3 m/s
  EXPECT_EQ(boat->trips(), 1);
  EXPECT_EQ(Count(ResourceType::Type2), 5);
  Seconds(0.5);
  EXPECT_EQ(shelf->GiftList.size(), 4u);
  // Out, wait, back in, wait: one more trip every 8 s; the shelf holds six.
  Seconds(8.0);
  EXPECT_EQ(boat->trips(), 2);
  EXPECT_EQ(Count(ResourceType::Type2), 10);
  EXPECT_EQ(shelf->GiftList.size(), 6u);
}

}  // namespace
