// Feedback where it happens, played on the island: bursts and "+N" at a felled
// tree, a falling copy that cannot be hit, a sale's coins to the coin counter,
// an unlock's glide, growth and burst at the land, the "no" of a price.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraGlide.h"
#include "game/camera/SmoothCamera.h"
#include "game/combat/EnemyHp.h"
#include "game/core/IntVariable.h"
#include "game/feedback/LabelShake.h"
#include "game/feedback/QuietFeedback.h"
#include "game/resources/ArcadeData.h"
#include "game/resources/ArcadeManager.h"
#include "game/resources/GainPopups.h"
#include "game/resources/HarvestFeedback.h"
#include "game/resources/ObjectTrigger.h"
#include "game/resources/OnResourceCollect.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/TreeHealth.h"
#include "tests/game/GameFixture.h"

namespace {

// Tests the feedback in the real scene, where effects are shared objects found by path. Distances
// are therefore checked as well as counts: a burst can play and still be in the wrong place.
class PlaceFeedbackTest : public gametest::GameFixture {
 protected:
  // Nearest live particle of a system to `at`, in metres.
  static float Nearest(const engine::ParticleSystem& system, engine::Vec3 at) {
    // Stays at this huge value when no particle is alive, so a distance check then fails instead
    // of passing.
    float best = 1e9f;
    for (const auto& p : system.particles()) best = std::min(best, glm::distance(p.position, at));
    return best;
  }
  // Counts only visible texts on objects named "Label", so a text elsewhere with the same words
  // doesn't count unless its object has that name too.
  int Shown(std::string_view text) const {
    int n = 0;
    for (engine::Text* t : runtime->scene().FindObjectsOfType<engine::Text>())
      n += t->gameObject().activeInHierarchy() && t->gameObject().name() == "Label" &&
           t->text == text;
    return n;
  }
};

TEST_F(PlaceFeedbackTest, AFelledTreeBurstsShowsItsYieldAndFallsAwayOverSomeFrames) {
  Open();
  Frames(2);
  auto* tree = Get<TreeHealth>("Forest/Tree1");
  const engine::Vec3 root = Find("Forest/Tree1")->transform().position();
  auto& chips = *Get<engine::ParticleSystem>("PlaceEffects/Chips");
  // A light hit first, which leaves the tree standing, so the chips are checked apart from the
  // fall.
  tree->GetDamage(1.0f);
  Frames(1);
  ASSERT_GT(chips.particleCount(), 0);
  EXPECT_LT(Nearest(chips, root), 2.5f) << "the chips fly at the origin, not at the tree";

  // Read before the fatal hit, so the expected "+N" is the amount in force when the tree goes
  // down.
  const int yield = tree->resourceAmount->Value();
  tree->GetDamage(100.0f);
  // The falling copy exists as soon as the damage call returns, while the tree's own model is
  // hidden in the same call.
  engine::GameObject* falling = Get<HarvestFeedback>("Forest/Tree1")->falling();
  ASSERT_NE(falling, nullptr);
  EXPECT_FALSE(Find("Forest/Tree1/Model")->activeSelf()) << "the harvestable itself still hides";
  // Looks only, at the scene's root: nothing can hit the harvestable through it.
  EXPECT_EQ(falling->transform().parent(), nullptr);
  EXPECT_TRUE(falling->GetComponentsInChildren<engine::Collider>(true).empty());
  EXPECT_FALSE(falling->GetComponentsInChildren<engine::MeshRenderer>().empty());
  Frames(1);
  EXPECT_EQ(Shown("+" + std::to_string(yield)), 1);
  // 21 frames after the hit, about a third of a second, the copy must still be there and visibly
  // tilted.
  Frames(20);
  ASSERT_NE(Get<HarvestFeedback>("Forest/Tree1")->falling(), nullptr) << "gone in a blink";
  // Tipped: its up leans from the world's (whatever way the tree itself was turned).
  const engine::Vec3 up = falling->transform().rotation() * engine::Vec3{0.0f, 1.0f, 0.0f};
  // up.y is the cosine of the tilt from vertical, so a value below cos(0.3) means a lean of more
  // than 0.3 rad, about 17 degrees.
  EXPECT_LT(up.y, std::cos(0.3f)) << "it does not tip over";
  // A hit on the stump at 0 health runs the death again: no second copy, no second fall.
  tree->GetDamage(1.0f);
  EXPECT_EQ(Get<HarvestFeedback>("Forest/Tree1")->falling(), falling);
  // 61 frames after the fatal hit. The second hit at frame 21 must not have started the fall over.
  Frames(40);
  EXPECT_EQ(Get<HarvestFeedback>("Forest/Tree1")->falling(), nullptr);
  // The "+N" may outlast the falling copy, so it gets another second before it has to be gone.
  Frames(60);
  EXPECT_EQ(Shown("+" + std::to_string(yield)), 0);
}

TEST_F(PlaceFeedbackTest, ASaleFliesCoinsToTheCoinCounterAndPopsTheCoinsEarned) {
  Open();
  Frames(2);
  auto* arcade = Get<ArcadeManager>("ArcadeManager");
  // 9 units sell for 3 coins, and the popup shows the coins earned, not the units sold.
  arcade->ArcadeData->CurrentResources[1]->Value(9);
  arcade->SellResourceButton();
  auto* effect = Get<OnResourceCollect>("Canvas/CollectEffect");
  EXPECT_EQ(effect->targetPosition.get(), effect->coinTargetPosition.get());
  Frames(1);
  EXPECT_EQ(Shown("+3"), 1);
}

TEST_F(PlaceFeedbackTest, AnUnlockGlidesToTheLandGrowsItAndBurstsThere) {
  Open();
  Frames(2);
  auto* item = Get<PurchasableItem>("Farm/Patch");
  engine::Transform& land = item->Mesh->transform();
  // Taken before the purchase, because the growth changes the scale and has to end at exactly this
  // size.
  const engine::Vec3 size = land.localScale();
  auto* rig = Get<SmoothCamera>("CameraRig");
  // The glide works by giving the rig another target for a while, so the player's transform is
  // kept to recognise the return.
  engine::Transform* player = rig->target.get();
  item->OnPurchased();
  Frames(2);
  // Two frames in, the land must be clearly smaller than its final size, under 90 % of its height.
  EXPECT_LT(land.localScale().y, size.y * 0.9f) << "the land does not grow in";
  EXPECT_NE(rig->target.get(), player) << "the camera does not glide";
  auto& burst = *Get<engine::ParticleSystem>("VFX/Success");
  ASSERT_GT(burst.particleCount(), 0);
  EXPECT_LT(Nearest(burst, land.position()), 3.0f) << "the burst is away from the land";
  // After 42 frames the glide's target has to be within half a metre of the land.
  Frames(40);
  const engine::Transform* focus = rig->target.get();
  EXPECT_LT(glm::distance(focus->position(), land.position()), 0.5f);
  // 162 frames in all, by which time the growth has ended and the rig follows the player again.
  Frames(120);
  EXPECT_TRUE(engine::Approximately(land.localScale(), size));
  EXPECT_EQ(rig->target.get(), player) << "the camera does not come back";
}

TEST_F(PlaceFeedbackTest, ARestoredUnlockIsNotCelebratedAgain) {
  Open();
  Frames(2);
  auto* item = Get<PurchasableItem>("Farm/Patch");
  const engine::Vec3 size = item->Mesh->transform().localScale();
  auto* rig = Get<SmoothCamera>("CameraRig");
  engine::Transform* player = rig->target.get();
  {
    // Lives only for this block, so the restore runs entirely while feedback is quiet.
    const QuietFeedback quiet;
    item->RestorePaid(0, true);
  }
  // These frames run after the quiet block has ended, so a celebration that was only put off would
  // show up here.
  Frames(3);
  EXPECT_EQ(rig->target.get(), player);
  EXPECT_TRUE(engine::Approximately(item->Mesh->transform().localScale(), size));
  EXPECT_EQ(Get<engine::ParticleSystem>("VFX/Success")->particleCount(), 0);
}

TEST_F(PlaceFeedbackTest, SteppingOnAPriceWithNothingToPayShakesItAndPlaysTheFailSound) {
  Open();
  Frames(2);
  auto* item = Get<PurchasableItem>("Farm/Patch");
  auto* trigger = Get<ObjectTrigger>("Farm/Patch");
  // The shake is looked up on the price label's object, so an item without a label gets one first.
  if (!item->text) {
    auto* label = runtime->scene().CreateObject("Price")->AddComponent<engine::Text>();
    item->text = label;
  }
  trigger->triggeredObject = Find("Player");
  mixer.Clear();
  // The event is raised by hand instead of walking the player in. No coins are set before it, so
  // the test relies on the opened game starting with none.
  trigger->TriggerEnter.Invoke();
  auto* shake = item->text->gameObject().GetComponent<LabelShake>();
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->shaking());
  EXPECT_TRUE(Get<engine::AudioSource>("SFX/Fail")->isPlaying());
  // The shake has to end by itself within 40 frames, two thirds of a second.
  Frames(40);
  EXPECT_FALSE(shake->shaking());

  // With coins to pay, the price takes them instead.
  Get<ArcadeManager>("ArcadeManager")->ArcadeData->CurrentResources[0]->Value(5);
  Get<engine::AudioSource>("SFX/Fail")->Stop();
  trigger->TriggerEnter.Invoke();
  // The first refusal was already shaking when its event returned, so looking straight after this
  // one is enough to show that no new shake began.
  EXPECT_FALSE(shake->shaking());
}

TEST_F(PlaceFeedbackTest, ADefeatedEnemyPuffsAndShowsItsBounty) {
  Open();
  Frames(2);
  engine::GameObject* enemy = runtime->scene().CreateObject("Enemy");
  enemy->transform().SetPosition({2.0f, 0.0f, 3.0f});
  // 1000 is meant to kill in one blow, and it lands before the new enemy has seen a frame.
  enemy->AddComponent<EnemyHp>()->Dmg(1000);
  Frames(2);
  auto& puff = *Get<engine::ParticleSystem>("PlaceEffects/Puff");
  ASSERT_GT(puff.particleCount(), 0);
  // Measured from a point 1 m above the enemy's position, at body height and not at its feet.
  EXPECT_LT(Nearest(puff, {2.0f, 1.0f, 3.0f}), 1.5f);
  EXPECT_EQ(Shown("+2"), 1);
}

}  // namespace
