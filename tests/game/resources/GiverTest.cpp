/*
 * Runs a Giver through its three modes: Type1 fills a grid, Type2 fills listed spots, and Type3
 * hands out gifts on a frame count while showing a counter. The first two modes share one cycle:
 * GiftGenerate starts placing gifts, GiveGift passes the newest on to the player after a short
 * delay, and the freed place can be filled again. MakeGiver builds the station and runs one frame
 * before a test uses it. The times in the tests sit just before or after an expected event, so
 * changing a delay in Giver shifts them.
 */
#include "game/resources/Giver.h"

#include <gtest/gtest.h>

#include "engine/ui/ProgressRing.h"
#include "game/core/Vector3Variable.h"
#include "game/resources/GiverPrefabs_Data.h"
#include "game/resources/ObjectTrigger.h"
#include "game/resources/Taker.h"
#include "tests/game/resources/ResourceFixture.h"

namespace {

class GiverTest : public restest::ResourceFixture {
 protected:
  void SetUp() override {
    ResourceFixture::SetUp();
    // Added in kind order, since the giver finds its prefab by the kind it hands out: Type3 gives
    // templates[3].
    for (auto& t : templates) prefabs.Prefabs.push_back(&t);
    speed.Value(1.5f);
    spacing.Value({1.0f, 0.5f, 0.0f});
  }

  // Spot modes get `spots` spots; grid mode a grid of x by y by z.
  Giver* MakeGiver(ResourceType mode, int spots = 0, int x = 0, int y = 0, int z = 0) {
    // The mode and the kind of gift are separate settings: giverType takes the mode passed in,
    // while the gift is Type3 in each test. That is why the tests count Type3 whatever mode they
    // run.
    engine::GameObject* o = scene().CreateObject("Giver");
    o->transform().SetPosition({0.0f, 0.0f, 10.0f});
    auto* trigger = o->AddComponent<ObjectTrigger>();
    trigger->triggeredObject = player;
    auto* giver = o->AddComponent<Giver>();
    giver->giverType = mode;
    giver->collectableType = ResourceType::Type3;
    giver->giverPrefabs = &prefabs;
    giver->GenerationSpeed = &speed;
    giver->GiftParent = &o->transform();
    giver->Offset = &spacing;
    giver->solidZ = 0.25f;
    giver->xCount = x;
    giver->yCount = y;
    giver->zCount = z;
    for (int i = 0; i < spots; ++i) {
      engine::GameObject* spot = scene().CreateObject("Spot", &o->transform());
      spot->transform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
      giver->SpesificPositionsList.emplace_back(&spot->transform());
    }
    // The mode, grid size and spots are set before this frame, so the giver starts up with its
    // final layout.
    Frames(1);
    giver->SetCurrentPlayer();
    return giver;
  }
  GiverPrefabs_Data prefabs;
  FloatVariable speed;
  Vector3Variable spacing;
};

TEST_F(GiverTest, GridFillsRowByRowOneGiftPerGenerationTime) {
  Giver* giver = MakeGiver(ResourceType::Type1, 0, 3, 2, 1);
  ASSERT_EQ(giver->MaxGiftCount, 6);
  // x runs fastest, then y. A place is its index times the spacing, and solidZ supplies the depth:
  // x 2, y 1 gives (2 * 1.0, 1 * 0.5, 0.25).
  const std::vector<engine::Vec3> grid = {{0, 0, 0.25f},    {1, 0, 0.25f},    {2, 0, 0.25f},
                                          {0, 0.5f, 0.25f}, {1, 0.5f, 0.25f}, {2, 0.5f, 0.25f}};
  EXPECT_EQ(giver->posList, grid);
  EXPECT_EQ(giver->ReturnGiverPrefab().get(), templates[3].Value().get());

  giver->GiftGenerate();
  // One gift is due every 1.5 s, so there is none at 1.45 s and one at 1.55 s. Five more periods
  // lead to 9.05 s, just after the sixth gift at 9.0 s.
  Seconds(1.45);
  EXPECT_EQ(giver->CurrentGiftCount, 0);
  Seconds(0.1);
  EXPECT_EQ(giver->CurrentGiftCount, 1);
  Seconds(1.5 * 5);
  ASSERT_EQ(giver->CurrentGiftCount, 6);
  EXPECT_TRUE(giver->generationCompleted);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(giver->GiftList[i]->transform().localPosition(), grid[i]);
  }
  Seconds(3.0);
  EXPECT_EQ(giver->CurrentGiftCount, 6) << "a full grid waits";

  // A second chain started while one runs never places past the grid.
  giver->generationCompleted = false;
  // Both chains find the grid full. 2 s is longer than one period of 1.5 s, so each has had its
  // chance to add a seventh gift.
  giver->GiftGenerate();
  giver->GiftGenerate();
  Seconds(2.0);
  EXPECT_EQ(giver->GiftList.size(), 6u);
}

TEST_F(GiverTest, TakingTheNewestGiftRestartsGenerationIntoTheFreedPlace) {
  Giver* giver = MakeGiver(ResourceType::Type1, 0, 2, 1, 1);
  giver->GiftGenerate();
  // Both places are full after two periods, at 3.0 s.
  Seconds(3.1);
  ASSERT_EQ(giver->CurrentGiftCount, 2);
  int handed = 0;
  giver->OnCollectedResource.AddListener([&] { ++handed; });
  // Kept as a Ref so the test can ask later whether the object is gone; a raw pointer couldn't
  // tell.
  const engine::Ref<engine::GameObject> newest = giver->GiftList[1];
  giver->GiveGift();
  // Long enough for the hand-over delay. By now the counts have changed, but the gift object
  // itself is checked for removal only 0.1 s later.
  Seconds(0.27);
  EXPECT_EQ(handed, 1);
  EXPECT_EQ(giver->CurrentGiftCount, 1);
  EXPECT_EQ(Count(ResourceType::Type3), 1);
  EXPECT_EQ(Carried(ResourceType::Type3), 1u);
  EXPECT_FALSE(giver->generationCompleted);
  Seconds(0.1);
  EXPECT_TRUE(newest.expired()) << "the newest gift was the one taken";
  // The restarted generation needs a full 1.5 s period again, and it reuses position 1 because
  // that is the place the newest gift left.
  Seconds(1.5);
  ASSERT_EQ(giver->CurrentGiftCount, 2);
  EXPECT_EQ(giver->GiftList[1]->transform().localPosition(), giver->posList[1]);
}

TEST_F(GiverTest, SpotGiftsFlyInFromTheSourceOneEveryQuarterSecond) {
  Giver* giver = MakeGiver(ResourceType::Type2, 3);
  engine::GameObject* source = scene().CreateObject("Source");
  source->transform().SetPosition({0.0f, 5.0f, 10.0f});
  giver->withAnimation = true;
  giver->AnimateParent = &source->transform();
  EXPECT_EQ(giver->MaxGiftCount, 3);
  giver->GiftGenerate();
  // Spots are filled every 0.25 s, whatever the 1.5 s in speed says. The first gift starts at 0.25
  // s and is caught here one or two frames into its flight, still close to the source's height of
  // 5.
  Seconds(0.27);
  ASSERT_EQ(giver->CurrentGiftCount, 1);
  engine::GameObject* first = giver->GiftList[0].get();
  EXPECT_GT(first->transform().position().y, 4.0f) << "it starts at the source";
  // 0.77 s: the third gift left at 0.75 s, while the first has already landed. A gift counts as
  // soon as it starts, not when it lands.
  Seconds(0.5);
  EXPECT_EQ(giver->CurrentGiftCount, 3);
  EXPECT_EQ(first->transform().position(), giver->SpesificPositionsList[0]->position());
  Seconds(0.5);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(giver->GiftList[i]->transform().position(),
              giver->SpesificPositionsList[i]->position());
  }
  EXPECT_TRUE(giver->generationCompleted);
}

TEST_F(GiverTest, ConverterFedGiverMakesOneGiftPerRequest) {
  Giver* giver = MakeGiver(ResourceType::Type2, 4);
  giver->isGeneratingWithResource = true;
  // With four spots, a chain that kept itself going would fill all of them within 2 s. One gift
  // shows that each request makes just one.
  giver->GiftGenerate();
  Seconds(2.0);
  EXPECT_EQ(giver->CurrentGiftCount, 1);
  giver->GiftGenerate();
  giver->GiftGenerate();
  Seconds(1.0);
  EXPECT_EQ(giver->CurrentGiftCount, 3);
  giver->GiveGift();
  Seconds(1.0);
  EXPECT_EQ(giver->CurrentGiftCount, 2) << "taking a gift does not restart a fed giver";
}

TEST_F(GiverTest, CountedHandOutTicksEveryHundredFramesAndShowsTheCounterBeforeEachGift) {
  speed.Value(1.0f);
  Giver* giver = MakeGiver(ResourceType::Type3, 1);
  engine::GameObject* canvas = scene().CreateObject("Counter");
  auto* label = canvas->AddComponent<engine::Text>();
  engine::GameObject* ringObject = scene().CreateObject("Ring");
  auto* ring = ringObject->AddComponent<engine::ProgressRing>();
  giver->Canvas = canvas;
  giver->countText = label;
  giver->hb = ring;
  // The same counter the gifts are added to, so each gift raises the number the next label shows.
  giver->giver3VariableOfPlayer = &counters[3];
  giver->GiveGift();
  EXPECT_TRUE(canvas->activeSelf());
  EXPECT_TRUE(giver->startGiving);
  std::vector<std::string> labels;
  std::vector<int> tickFrames;
  const int start = engine::Time::frameCount();
  engine::LogCapture log;
  for (int f = 0; f < 700; ++f) {
    // Cleared before each frame, so a matching line belongs to the frame just run and its number
    // can be recorded as the tick's.
    log.Clear();
    Frames(1);
    if (!log.lines().empty() && log.lines().front().starts_with("giver3VariableOfPlayer: ")) {
      labels.push_back(label->text);
      tickFrames.push_back(engine::Time::frameCount() - start);
    }
    // f counts from 0, so 51 frames have run here and the ring is at 51 / 100.
    if (f == 50) {
      EXPECT_NEAR(ring->fraction(), 0.51f, 1e-4f);
    }
  }
  // The label is written before the gift is added, so the first tick shows 0. The limit is checked
  // against that same number, which gives six ticks, from 0 to 5, and six gifts.
  EXPECT_EQ(labels, (std::vector<std::string>{"0/5", "1/5", "2/5", "3/5", "4/5", "5/5"}));
  ASSERT_EQ(tickFrames.size(), 6u);
  for (size_t i = 0; i < tickFrames.size(); ++i) {
    EXPECT_EQ(tickFrames[i], 100 * static_cast<int>(i + 1));
  }
  EXPECT_FALSE(giver->startGiving);
  EXPECT_EQ(Count(ResourceType::Type3), 6) << "the tick that finds 5 still gives";
  EXPECT_EQ(Carried(ResourceType::Type3), 6u);
  giver->OnExit();
  // The counter takes a moment to disappear after the exit, so it is checked after 0.6 s.
  Seconds(0.6);
  EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(GiverTest, GiftsForAFullBackVanishFromTheStation) {
  // The back holds one item and already carries it, so neither gift has room. The station still
  // loses both, and the player's count stays at 1.
  maxCount.Value(1);
  Carry(ResourceType::Type3, 1);
  Giver* giver = MakeGiver(ResourceType::Type2, 2);
  giver->GiftGenerate();
  Seconds(0.6);
  ASSERT_EQ(giver->CurrentGiftCount, 2);
  giver->GiveGift();
  giver->GiveGift();
  Seconds(0.3);
  EXPECT_EQ(giver->CurrentGiftCount, 0);
  EXPECT_EQ(Count(ResourceType::Type3), 1);
  EXPECT_EQ(Carried(ResourceType::Type3), 1u);
}

TEST_F(GiverTest, StopGivingCancelsPendingHandOvers) {
  Giver* giver = MakeGiver(ResourceType::Type2, 3);
  giver->GiftGenerate();
  Seconds(0.8);
  giver->GiveGift();
  giver->GiveGift();
  // The hand-over is still pending at 0.1 s. The 0.5 s after the stop would be ample for it to
  // finish had it not been cancelled.
  Seconds(0.1);
  giver->StopGivingGift();
  Seconds(0.5);
  EXPECT_EQ(giver->CurrentGiftCount, 3);
  EXPECT_EQ(Count(ResourceType::Type3), 0);
}

}  // namespace
