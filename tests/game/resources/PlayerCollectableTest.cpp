/*
 * Drives the player's carried column through collecting, handing over, paying and re-stacking, in
 * a scene stepped at 60 frames per second. Tests fill the column with Carry, start an action on
 * the stack, then advance game time and look at the result. They compare three records that can
 * drift apart: the counter of a kind, the objects held for that kind, and TotalCollectedCount.
 * Payments and hand-overs move one item per 0.1 s, so waits are chosen to end between two steps.
 */
#include "game/resources/PlayerCollectable.h"

#include <gtest/gtest.h>

#include "game/resources/PurchasableItem.h"
#include "game/resources/Taker.h"
#include "tests/game/resources/ResourceFixture.h"

namespace {

class PlayerCollectableTest : public restest::ResourceFixture {
 protected:
  // The enum value of the kind is the index into CollectedList, and i counts in order of
  // collection. Item i must already be held, so call Carry or Collect first.
  engine::GameObject* Item(ResourceType kind, size_t i) const {
    return stack->CollectedList[static_cast<size_t>(kind)].objects[i].get();
  }
  // The height is local, so it does not depend on where the player stands or how high the column
  // is mounted.
  float Height(ResourceType kind, size_t i) const {
    return Item(kind, i)->transform().localPosition().y;
  }
  // A plain taker with `slots` slots, out of every zone.
  Taker* MakeTaker(int slots) {
    engine::GameObject* o = scene().CreateObject("Taker");
    o->transform().SetPosition({0.0f, 0.0f, 20.0f});
    auto* taker = o->AddComponent<Taker>();
    taker->TakerParent = &o->transform();
    for (int i = 0; i < slots; ++i) {
      engine::GameObject* slot = scene().CreateObject("Slot", &o->transform());
      slot->transform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
      taker->TakerPositions.emplace_back(&slot->transform());
    }
    return taker;
  }
  // The item gets no kind, label or model: tests pass the kind straight to Purchase. The price
  // must be set before the frame runs, so that the item starts with it. All items made here share
  // priceVar, so a second call would also change the price behind the first.
  PurchasableItem* MakePurchasable(int price) {
    engine::GameObject* o = scene().CreateObject("Shop");
    o->transform().SetPosition({0.0f, 0.0f, 30.0f});
    auto* item = o->AddComponent<PurchasableItem>();
    priceVar.Value(price);
    item->Price = &priceVar;
    Frames(1);
    return item;
  }
  // Items keep its address, so it has to outlive them; TearDown unloads the scene before the
  // fixture's members are destroyed.
  IntVariable priceVar;
};

// The limit of 10 holds for each kind, not for the column: the eleventh Type1 is refused without
// firing the hook, yet a Type3 is still accepted with ten items on the back.
TEST_F(PlayerCollectableTest, ACollectBeyondTheCarryLimitChangesNothing) {
  Carry(ResourceType::Type1, 10);
  int hooks = 0;
  stack->onCollect.AddListener([&] { ++hooks; });
  stack->Collect({}, ResourceType::Type1);
  EXPECT_EQ(hooks, 0);
  EXPECT_EQ(Count(ResourceType::Type1), 10);
  EXPECT_EQ(stack->TotalCollectedCount, 10);
  EXPECT_EQ(Carried(ResourceType::Type1), 10u);
  stack->Collect({}, ResourceType::Type3);
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(Count(ResourceType::Type3), 1);
}

// With an offset of 0.3, three items end at 0.3, 0.6 and 0.9. The player is turned by 90 degrees
// first, so an item that kept a world orientation would show a local rotation other than identity.
TEST_F(PlayerCollectableTest, EachCollectFliesOneStepHigherAndTakesTheColumnsOrientation) {
  player->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  Carry(ResourceType::Type3, 3);
  EXPECT_FLOAT_EQ(stack->ReturnYPosition(), 0.9f);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(Height(ResourceType::Type3, i), 0.3f * static_cast<float>(i + 1), 1e-5f);
    EXPECT_FLOAT_EQ(Item(ResourceType::Type3, i)->transform().localPosition().z, -0.4f);
    EXPECT_LT(
        engine::Angle(Item(ResourceType::Type3, i)->transform().localRotation(), engine::kIdentity),
        0.01f);
  }
}

TEST_F(PlayerCollectableTest, GiveHandsOverTheTopItemsEveryTenthOfASecondAndRestacks) {
  Carry(ResourceType::Type3, 5);
  Taker* taker = MakeTaker(5);
  Frames(1);
  // The expected objects are noted before the hand-over because the list shrinks as they leave.
  // Index 4 is the top of the column and goes first.
  std::vector<engine::GameObject*> top = {
      Item(ResourceType::Type3, 4), Item(ResourceType::Type3, 3), Item(ResourceType::Type3, 2)};
  const double start = Now();
  std::vector<double> steps;
  // Sixty frames cover a full second, far beyond the three expected steps, so a fourth hand-over
  // would be caught too. Give is called after the count is read, which lets a drop in the very
  // first frame register.
  for (int f = 0; f < 60; ++f) {
    const int32_t before = Count(ResourceType::Type3);
    if (f == 0)
      stack->Give(taker, {0.0f, 0.0f, 20.0f}, 3, ResourceType::Type3, taker->TakerParent.get());
    Frames(1);
    if (Count(ResourceType::Type3) < before) steps.push_back(Now() - start);
  }
  ASSERT_EQ(steps.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(steps[i], 0.1 * static_cast<double>(i + 1), 1.0 / 60 + 1e-6);
  EXPECT_EQ(stack->TotalCollectedCount, 2);
  ASSERT_EQ(Carried(ResourceType::Type3), 2u);
  EXPECT_NEAR(Height(ResourceType::Type3, 0), 0.3f, 1e-5f);
  EXPECT_NEAR(Height(ResourceType::Type3, 1), 0.6f, 1e-5f);
  ASSERT_EQ(taker->TakedObjects.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(taker->TakedObjects[i].get(), top[i]);
}

// Ten items are asked for and ten slots are free, so only the four carried can end the hand-over.
TEST_F(PlayerCollectableTest, GiveAndPayTakeAtMostWhatIsCarried) {
  Carry(ResourceType::Type3, 4);
  Taker* taker = MakeTaker(10);
  Frames(1);
  stack->Give(taker, {0.0f, 0.0f, 20.0f}, 10, ResourceType::Type3, taker->TakerParent.get());
  Seconds(1.5);
  EXPECT_EQ(Carried(ResourceType::Type3), 0u);
  EXPECT_EQ(taker->TakedObjectsCount, 4);

  Carry(ResourceType::Type4, 5);
  PurchasableItem* item = MakePurchasable(5);
  // A Ref is kept instead of a raw pointer because the object is destroyed later, and the Ref can
  // still be asked whether it expired.
  const engine::Ref<engine::GameObject> paid = Item(ResourceType::Type4, 0);
  stack->Purchase(ResourceType::Type4, item->transform().position(), 5, item);
  Seconds(0.55);
  EXPECT_TRUE(item->isPurchased);
  EXPECT_EQ(Count(ResourceType::Type4), 0);
  Seconds(0.3);  // the paid items land and are destroyed
  EXPECT_TRUE(paid.expired());
  EXPECT_EQ(Carried(ResourceType::Type4), 0u);
}

// After 0.12 s one step has run, taking price and counter from 3 to 2; after 0.32 s all three
// have. The three objects stay on the back throughout.
TEST_F(PlayerCollectableTest, CounterOnlyKindsPayWithoutTouchingTheColumn) {
  Carry(ResourceType::Type2, 3);
  PurchasableItem* item = MakePurchasable(3);
  stack->Purchase(ResourceType::Type2, item->transform().position(), 3, item);
  Seconds(0.12);
  EXPECT_EQ(item->runtimePrice, 2);
  EXPECT_EQ(Count(ResourceType::Type2), 2);
  EXPECT_EQ(Carried(ResourceType::Type2), 3u);
  Seconds(0.2);
  EXPECT_TRUE(item->isPurchased);
  EXPECT_EQ(Carried(ResourceType::Type2), 3u);
  EXPECT_EQ(stack->TotalCollectedCount, 0) << "the total runs below the objects until a re-stack";
}

TEST_F(PlayerCollectableTest, PayingWithACounterOnlyKindKeepsTheColumnsHeights) {
  Carry(ResourceType::Type3, 2);
  counters[0].Value(5);  // coins from a sale: counted, never carried
  PurchasableItem* item = MakePurchasable(5);
  stack->Purchase(ResourceType::Type0, item->transform().position(), 5, item);
  Seconds(0.6);
  EXPECT_TRUE(item->isPurchased);
  EXPECT_EQ(stack->TotalCollectedCount, 2);
  // The total is still 2 after the payment, so the next item belongs at (2 + 1) * 0.3 = 0.9, above
  // the two already there.
  Carry(ResourceType::Type3, 1);
  EXPECT_NEAR(Height(ResourceType::Type3, 2), 0.9f, 1e-5f);
}

// Type1 is collected last but ends at the bottom, since the re-stack goes by kind. The two Type0
// items neither move nor use up a height, otherwise Type1 would not begin at 0.3.
TEST_F(PlayerCollectableTest, RestackOrdersByKindAndLeavesCoinsWhereTheyAre) {
  Carry(ResourceType::Type0, 2);
  Carry(ResourceType::Type4, 1);
  Carry(ResourceType::Type1, 2);
  const engine::Vec3 coin = Item(ResourceType::Type0, 1)->transform().localPosition();
  stack->SetPositionsRight();
  EXPECT_NEAR(Height(ResourceType::Type1, 0), 0.3f, 1e-5f);
  EXPECT_NEAR(Height(ResourceType::Type1, 1), 0.6f, 1e-5f);
  EXPECT_NEAR(Height(ResourceType::Type4, 0), 0.9f, 1e-5f);
  EXPECT_EQ(Item(ResourceType::Type0, 1)->transform().localPosition(), coin);
}

TEST_F(PlayerCollectableTest, LeavingTheZoneStopsThePaymentWhereItIs) {
  Carry(ResourceType::Type3, 8);
  PurchasableItem* item = MakePurchasable(8);
  stack->Purchase(ResourceType::Type3, item->transform().position(), 8, item);
  // Steps fall at 0.1, 0.2 and 0.3 s, so stopping at 0.35 s leaves 8 - 3 = 5 both carried and
  // owed.
  Seconds(0.35);
  stack->StopPurchasing();
  Seconds(1.0);
  EXPECT_EQ(Count(ResourceType::Type3), 5);
  EXPECT_EQ(Carried(ResourceType::Type3), 5u);
  EXPECT_EQ(item->runtimePrice, 5);
}

TEST_F(PlayerCollectableTest, AnItemInFlightLandsAtTheHeightOfItsCollect) {
  Carry(ResourceType::Type3, 2);
  stack->Collect(player->transform().position(), ResourceType::Type4);
  engine::GameObject* flying = Item(ResourceType::Type4, 0);
  Frames(2);
  stack->SetPositionsRight();  // would put it at 0.9: it keeps flying to its own height
  Seconds(0.3);
  EXPECT_NEAR(flying->transform().localPosition().y, 0.9f, 1e-5f);
  Carry(ResourceType::Type3, 0);
}

TEST_F(PlayerCollectableTest, ACounterAheadOfTheColumnEndsTheHandOverAtThatStep) {
  Carry(ResourceType::Type3, 2);
  counters[3].Value(4);  // raised elsewhere: two counted items are not on the back
  // Six slots for four items rule out a full taker as the reason that nothing arrives.
  Taker* taker = MakeTaker(6);
  Frames(1);
  stack->Give(taker, {0.0f, 0.0f, 20.0f}, 4, ResourceType::Type3, taker->TakerParent.get());
  Seconds(1.0);
  EXPECT_EQ(Count(ResourceType::Type3), 4);
  EXPECT_EQ(Carried(ResourceType::Type3), 2u);
  EXPECT_EQ(taker->TakedObjectsCount, 0);

  PurchasableItem* item = MakePurchasable(3);
  stack->Purchase(ResourceType::Type3, item->transform().position(), 3, item);
  Seconds(1.0);
  EXPECT_EQ(item->runtimePrice, 3);
  EXPECT_EQ(Carried(ResourceType::Type3), 2u);
}

}  // namespace
