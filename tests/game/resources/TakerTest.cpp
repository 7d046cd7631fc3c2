/*
 * Runs a taker, which accepts one kind of resource from the player, through delivery and
 * conversion in simulated time. MakeTaker builds it with its slots and counter, and Feed joins it
 * to a giver whose shelf receives the converted goods. The tests load the player first, call the
 * taker's trigger methods directly instead of moving the player, then advance frames so that items
 * land and convert. Listeners feed the shared counts taked and converted, which are compared with
 * the taker's own state.
 */
#include "game/resources/Taker.h"

#include <gtest/gtest.h>

#include "game/resources/ConverterUpgrade.h"
#include "game/resources/Giver.h"
#include "game/resources/GiverPrefabs_Data.h"
#include "game/resources/ObjectTrigger.h"
#include "tests/game/resources/ResourceFixture.h"

namespace {

class TakerTest : public restest::ResourceFixture {
 protected:
  // The trigger is handed the player up front, so TriggerEnter() works without any contact. Slots
  // lie 0.5 apart along x, which puts slot 3 at local x 1.5. A second call in one test points
  // canvas at the newer counter and adds to the same taked and converted.
  Taker* MakeTaker(int slots) {
    engine::GameObject* o = scene().CreateObject("Press");
    o->transform().SetPosition({0.0f, 0.0f, 10.0f});
    o->AddComponent<ObjectTrigger>()->triggeredObject = player;
    auto* taker = o->AddComponent<Taker>();
    taker->takerType = ResourceType::Type3;
    taker->TakerParent = &o->transform();
    for (int i = 0; i < slots; ++i) {
      engine::GameObject* slot = scene().CreateObject("Slot", &o->transform());
      slot->transform().SetLocalPosition({0.5f * static_cast<float>(i), 0.0f, 0.0f});
      taker->TakerPositions.emplace_back(&slot->transform());
    }
    canvas = scene().CreateObject("Counter");
    taker->Canvas = canvas;
    taker->CounterText = canvas->AddComponent<engine::Text>();
    taker->OnTaked.AddListener([this] { ++taked; });
    taker->OnConverted.AddListener([this] { ++converted; });
    Frames(1);
    return taker;
  }
  // A spot giver fed by the taker, with room for `room` gifts.
  Giver* Feed(Taker* taker, int room) {
    engine::GameObject* o = scene().CreateObject("Shelf");
    auto* giver = o->AddComponent<Giver>();
    giver->giverType = ResourceType::Type2;
    giver->collectableType = ResourceType::Type4;
    giver->isGeneratingWithResource = true;
    for (auto& t : templates) prefabs.Prefabs.push_back(&t);
    giver->giverPrefabs = &prefabs;
    giver->GiftParent = &o->transform();
    for (int i = 0; i < room; ++i) {
      giver->SpesificPositionsList.emplace_back(
          &scene().CreateObject("Spot", &o->transform())->transform());
    }
    taker->giver = giver;
    taker->isTakerAndGiver = true;
    // This link fills the shelf: each conversion generates one gift, and a shelf with no spot left
    // is what halts the taker.
    taker->OnConverted.AddListener([giver] { giver->GiftGenerate(); });
    Frames(1);
    return giver;
  }
  engine::Vec3 Slot(Taker* taker, int i) const { return taker->TakerPositions[i]->position(); }

  engine::GameObject* canvas = nullptr;
  GiverPrefabs_Data prefabs;
  int taked = 0;
  int converted = 0;
};

TEST_F(TakerTest, FillsItsSlotsInOrderAndSignalsTheLastTwo) {
  Carry(ResourceType::Type3, 8);
  Taker* taker = MakeTaker(5);
  EXPECT_EQ(taker->MaxTakerCount, 5);
  taker->TriggerEnter();
  EXPECT_TRUE(canvas->activeSelf());
  std::vector<int> takedAt;
  for (int f = 0; f < 90; ++f) {
    const int before = taked;
    Frames(1);
    if (taked > before) takedAt.push_back(taker->TakedObjectsCount);
  }
  ASSERT_EQ(taker->TakedObjectsCount, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(taker->TakedObjects[i]->transform().position(), Slot(taker, i));
  }
  EXPECT_EQ(taker->CounterText->text, "5/5");
  // Landings one to three raise no signal; with five slots it comes at four and at five.
  EXPECT_EQ(takedAt, (std::vector<int>{4, 5}));
  EXPECT_EQ(Carried(ResourceType::Type3), 3u);

  taked = 0;
  taker->TriggerStay();
  taker->TriggerStay();
  EXPECT_EQ(taked, 2) << "a full taker signals at every stay";
}

TEST_F(TakerTest, NextItemGoesToTheNextFreeSlot) {
  Carry(ResourceType::Type3, 4);
  Taker* taker = MakeTaker(5);
  taker->TriggerEnter();
  Seconds(0.25);  // three handed over
  taker->TriggerExit();
  Seconds(0.5);
  // Two on the slots and two on the back account for all four items carried in.
  ASSERT_EQ(taker->TakedObjectsCount, 2) << "leaving keeps the rest; the ones in flight land";
  EXPECT_EQ(Carried(ResourceType::Type3), 2u);
  taker->TriggerEnter();
  Seconds(0.5);
  EXPECT_EQ(taker->TakedObjectsCount, 4);
  // The second visit goes on at slot 2, so the fourth item has index 3 and nothing is laid over
  // slot 0 again.
  EXPECT_EQ(taker->TakedObjects[3]->transform().position(), Slot(taker, 3));
  EXPECT_EQ(taker->CounterText->text, "4/5");
}

TEST_F(TakerTest, ConversionStopsWhenTheGiverIsFull) {
  Carry(ResourceType::Type3, 4);
  Taker* taker = MakeTaker(6);
  Giver* giver = Feed(taker, 2);
  taker->TriggerEnter();
  std::vector<double> conversions;
  double firstLanding = -1.0;
  for (int f = 0; f < 360; ++f) {
    const int before = converted;
    Frames(1);
    // Timing starts at the first landing, so the flight doesn't count towards the one second a
    // conversion takes.
    if (firstLanding < 0 && taker->TakedObjectsCount > 0) firstLanding = Now();
    if (converted > before) conversions.push_back(Now() - firstLanding);
  }
  ASSERT_EQ(conversions.size(), 2u);
  EXPECT_NEAR(conversions[0], 1.0, 0.05);
  EXPECT_NEAR(conversions[1], 2.0, 0.05);
  EXPECT_EQ(giver->CurrentGiftCount, 2);
  EXPECT_EQ(taker->TakedObjectsCount, 2);
  EXPECT_FALSE(taker->isConverting);
  // Two Type3 items still lie on the taker, yet the counter is 0: delivery lowers it, not
  // conversion.
  EXPECT_EQ(Count(ResourceType::Type3), 0);
}

// A fitted upgrade sets the pace from the next conversion's wait on; fitted again (a
// restart restoring it) or on a converter already faster, it never slows one.
TEST_F(TakerTest, AConverterUpgradeSpeedsTheNextConversionAndNeverSlowsOne) {
  Carry(ResourceType::Type3, 4);
  Taker* taker = MakeTaker(6);
  Feed(taker, 6);
  Taker* quick = MakeTaker(2);
  quick->ConvertingSpeed = 0.25f;
  engine::GameObject* o = scene().CreateObject("Gears");
  auto* upgrade = o->AddComponent<ConverterUpgrade>();
  upgrade->converters = {taker, quick, nullptr};
  upgrade->secondsPerItem = 0.5f;
  taker->TriggerEnter();
  Seconds(1.3);  // all four landed, the first converted at the old pace
  ASSERT_EQ(converted, 1);
  upgrade->Fit();
  upgrade->Fit();
  EXPECT_FLOAT_EQ(quick->ConvertingSpeed, 0.25f);
  Seconds(2.0);  // the wait under way ends at the old pace, the two after it sooner
  // With the first landing at time t, conversions come at t+1, t+2, t+2.5 and t+3, all within the
  // 3.3 s run so far. At the old pace the fourth would come at t+4, too late to be counted.
  EXPECT_EQ(converted, 4);
  EXPECT_EQ(taker->TakedObjectsCount, 0);
}

// Taking gifts from the full shelf makes room, and the items still held go on
// converting without another delivery.
TEST_F(TakerTest, ConversionResumesWhenTheShelfHasRoomAgain) {
  Carry(ResourceType::Type3, 4);
  Taker* taker = MakeTaker(6);
  Giver* giver = Feed(taker, 2);
  taker->TriggerEnter();
  Seconds(4.0);
  taker->TriggerExit();
  ASSERT_EQ(giver->CurrentGiftCount, 2);
  ASSERT_EQ(taker->TakedObjectsCount, 2);
  ASSERT_FALSE(taker->isConverting);

  giver->CurrentPlayer = player;
  giver->GiveGift();
  Seconds(0.3);
  ASSERT_EQ(giver->CurrentGiftCount, 1);
  Seconds(2.5);
  // The 2.8 s since the gift left would be enough for two conversions, so exactly one more shows
  // the refilled shelf stopping the chain with an item still held.
  EXPECT_EQ(converted, 3);
  EXPECT_EQ(taker->TakedObjectsCount, 1);
  EXPECT_EQ(giver->CurrentGiftCount, 2);
  EXPECT_FALSE(taker->isConverting) << "full again: the chain stops";

  // A plain taker keeps what it holds.
  taker->isTakerAndGiver = false;
  giver->GiveGift();
  Seconds(2.0);
  EXPECT_EQ(taker->TakedObjectsCount, 1);
}

}  // namespace
