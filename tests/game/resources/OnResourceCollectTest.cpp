/*
 * Checks the burst of icons that flies to a counter when something is gained. A fixed pool of
 * hidden icons is made once; OnCollect picks the picture and the target, then shows the icons one
 * after another and hides each on arrival. With a delay of 0.1 s and a flight of 0.5 s, icon i
 * (from 0) leaves at (i + 1) * 0.1 s and lands 0.5 s later. The parent is shown for as long as the
 * burst lasts.
 */
#include "game/resources/OnResourceCollect.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/game/resources/ResourceFixture.h"

namespace {

class OnResourceCollectTest : public restest::ResourceFixture {
 protected:
  void SetUp() override {
    ResourceFixture::SetUp();
    engine::GameObject* holder = scene().CreateObject("Effect");
    effect = holder->AddComponent<OnResourceCollect>();
    parent = scene().CreateObject("Icons");
    parent->transform().SetPosition({5.0f, 0.0f, 0.0f});
    engine::GameObject* icon = MakeTemplate("Icon");
    // The effect writes its sprite and colour to this Image on each pooled copy, so the template
    // has to carry one.
    icon->AddComponent<engine::Image>();
    effect->resourcePrefab.root = icon;
    effect->ResourceParent = parent;
    // Size of the pool, and so the most icons one burst can launch.
    effect->maxAmount = 4;
    effect->delay = 0.1f;
    effect->duration = 0.5f;
    coinTarget = scene().CreateObject("CoinTarget");
    coinTarget->transform().SetPosition({0.0f, 10.0f, 0.0f});
    effect->coinTargetPosition = &coinTarget->transform();
    // Targets exist for kinds 1 to 4 only, so kind k is found at index k - 1. Coins, kind 0, use
    // coinTargetPosition instead.
    for (int k = 1; k <= 4; ++k) {
      engine::GameObject* t = scene().CreateObject("Target" + std::to_string(k));
      t->transform().SetPosition({static_cast<float>(k), 20.0f, 0.0f});
      effect->resourceTargetPositions.emplace_back(&t->transform());
    }
    effect->coinSprite = coin.get();
    effect->resourceSprite = wood.get();
    // Lets a gain through the manager play the burst as well; most tests call OnCollect
    // themselves.
    manager->coinsManager = effect;
    Frames(1);  // the pool is made before the first frame
  }

  engine::GameObject* Icon(int i) const { return effect->resourceList[i].get(); }
  // Counts each icon's own active flag, so the result doesn't depend on whether the parent is
  // shown.
  int Shown() const {
    int n = 0;
    for (const auto& icon : effect->resourceList) n += icon->activeSelf() ? 1 : 0;
    return n;
  }

  std::unique_ptr<engine::Sprite> coin = engine::Sprite::Create("coin", 1, 1);
  std::unique_ptr<engine::Sprite> wood = engine::Sprite::Create("wood", 1, 1);
  OnResourceCollect* effect = nullptr;
  engine::GameObject* parent = nullptr;
  engine::GameObject* coinTarget = nullptr;
};

TEST_F(OnResourceCollectTest, PoolIsMadeHiddenUnderAHiddenParent) {
  ASSERT_EQ(effect->resourceList.size(), 4u);
  EXPECT_FALSE(parent->activeSelf());
  EXPECT_EQ(Shown(), 0);
  // The icons' resting place, to which they return after a flight.
  EXPECT_EQ(effect->startPosition, Icon(0)->transform().position());
}

TEST_F(OnResourceCollectTest, OneCoinLeavesAfterTheDelayAndArrivesWhenTheBurstEnds) {
  // One icon leaves at 0.1 s and lands at 0.6 s; the checks fall on both sides of these two
  // moments.
  effect->OnCollect(1, 0);
  EXPECT_TRUE(parent->activeSelf());
  Seconds(0.05);
  EXPECT_EQ(Shown(), 0);
  Seconds(0.1);  // 0.15 s
  EXPECT_TRUE(Icon(0)->activeSelf());
  EXPECT_EQ(Icon(0)->GetComponent<engine::Image>()->sprite, coin.get());
  Seconds(0.4);  // 0.55 s: still flying
  EXPECT_TRUE(Icon(0)->activeSelf());
  EXPECT_TRUE(parent->activeSelf());
  Seconds(0.07);  // 0.62 s
  EXPECT_FALSE(Icon(0)->activeSelf());
  EXPECT_FALSE(parent->activeSelf());
  EXPECT_EQ(Icon(0)->transform().position(), effect->startPosition);
}

TEST_F(OnResourceCollectTest, ResourceBurstFliesToItsKindsTargetOneIconAtATime) {
  // Three icons land at 0.6, 0.7 and 0.8 s, and the parent may hide only after the last. Kind 2
  // flies to target index 1.
  effect->OnCollect(3, 2);
  EXPECT_EQ(effect->targetPosition.get(), effect->resourceTargetPositions[1].get());
  Seconds(0.22);
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(Icon(0)->GetComponent<engine::Image>()->sprite, wood.get());
  Seconds(0.1);  // 0.32 s: launches at 0.1, 0.2 and 0.3
  EXPECT_EQ(Shown(), 3);
  Seconds(0.35);  // 0.67 s: the first arrived at 0.6
  EXPECT_EQ(Shown(), 2);
  EXPECT_TRUE(parent->activeSelf());
  Seconds(0.15);  // 0.82 s: the third arrived at 0.8, the burst is over
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(parent->activeSelf());
}

TEST_F(OnResourceCollectTest, BurstBeyondThePoolLaunchesThePoolWhileTheCounterGainsAll) {
  // The counter gets the full 10 at once, while the icons are only for show and stop at the pool's
  // 4.
  manager->IncreaseResource(10, ResourceType::Type1);
  EXPECT_EQ(Count(ResourceType::Type1), 10);
  int most = 0;
  // The highest number is taken over a whole second, as icons leave and land at different times
  // and one look could miss the peak.
  for (int f = 0; f < 60; ++f) {
    Frames(1);
    most = std::max(most, Shown());
  }
  EXPECT_EQ(most, 4);
  // Four launches 0.1 s apart, then the last flight: over at 0.9 s, not 1.5 s.
  EXPECT_FALSE(parent->activeSelf());
}

TEST_F(OnResourceCollectTest, SecondBurstSwitchesPicturesAndDestination) {
  effect->OnCollect(1, 0);
  Seconds(0.05);
  // Comes at 0.05 s, before the first burst's icon leaves at 0.1 s. The icon seen at 0.15 s must
  // therefore carry the second burst's picture.
  effect->OnCollect(1, 3);
  EXPECT_EQ(effect->targetPosition.get(), effect->resourceTargetPositions[2].get());
  Seconds(0.1);
  EXPECT_EQ(Icon(0)->GetComponent<engine::Image>()->sprite, wood.get());
}

}  // namespace

namespace {

// With per-kind pictures each burst shows the kind it was played for, in that
// kind's colour; a kind without its own picture keeps the shared one.
TEST_F(OnResourceCollectTest, PerKindPicturesShowTheKindThatWasGained) {
  std::unique_ptr<engine::Sprite> scrap = engine::Sprite::Create("scrap", 1, 1);
  std::unique_ptr<engine::Sprite> juice = engine::Sprite::Create("juice", 1, 1);
  // Starts at kind 1, so kind 2 reads entry 1 and kind 4 reads entry 3. Kind 1 finds null and
  // falls back to the shared resourceSprite.
  effect->resourceSprites = {nullptr, scrap.get(), nullptr, juice.get()};
  const engine::Color gold{1.0f, 0.75f, 0.0f, 1.0f}, grey{0.5f, 0.6f, 0.7f, 1.0f};
  // Indexed by the kind itself, coins included, unlike the sprites above: entry 2 is the colour of
  // kind 2.
  effect->kindColors = {gold, {}, grey, {}, {}};
  const struct {
    int kind;
    engine::Sprite* sprite;
  } cases[] = {{2, scrap.get()}, {4, juice.get()}, {1, wood.get()}, {0, coin.get()}};
  for (const auto& c : cases) {
    effect->OnCollect(1, c.kind);
    // Read without stepping a frame: the picture is set within OnCollect, before the icon is
    // shown.
    const engine::Image* image = Icon(0)->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, c.sprite) << "kind " << c.kind;
    if (c.kind == 2) {
      EXPECT_EQ(image->color, grey);
    } else if (c.kind == 0) {
      EXPECT_EQ(image->color, gold);
    }
    // A burst of one is over after 0.6 s, so the next case starts with the icon back at rest.
    Seconds(1.0);
  }
}

}  // namespace
