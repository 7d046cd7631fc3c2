// The player and the camera rig as the island ships them, played headless.

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/camera/SmoothCamera.h"
#include "game/core/FloatVariable.h"
#include "game/core/IntVariable.h"
#include "game/economy/WindowManager.h"
#include "game/player/PlayerMotor.h"
#include "game/resources/ArcadeData.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/TreeHealth.h"
#include "tests/game/GameFixture.h"

namespace {

// Each test launches the game anew and borrows pointers to objects of its scene; the fixture does
// not delete them.
class IslandPlayerTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    Get<PurchasableItem>("Garage/Pad")->OnPurchased();  // the zone opens on purchase
    player = Find("Player");
    // A fatal failure here leaves SetUp at once, so a missing player is not dereferenced on the
    // next line and the test body does not run.
    ASSERT_NE(player, nullptr);
    body = player->GetComponent<engine::Rigidbody>();
    rig = Get<SmoothCamera>("CameraRig");
    Frames(200);  // past the splash
  }
  float Speed() const { return glm::length(body->velocity()); }

  engine::GameObject* player = nullptr;
  engine::Rigidbody* body = nullptr;
  SmoothCamera* rig = nullptr;
};

TEST_F(IslandPlayerTest, HoldingTheStickUpForASecondWalksTheMoveSpeedsDistanceThenDragStops) {
  const engine::Vec3 start = player->transform().position();
  engine::InputFeed::TouchDown(3, {540, 400});  // low on the screen: the stick appears there
  Frames(1);
  engine::InputFeed::TouchMove(3, {540, 800});  // pushed up to the rim and beyond
  Frames(2);
  // Distance is measured from here, once the push has had two frames to reach the motor; start
  // serves only for the height check.
  const engine::Vec3 from = player->transform().position();
  Frames(60);
  // 300 x 0.02 s = 6 m/s set every step, the body's drag of 6 taking its share.
  const float perSecond = 300.0f * 0.02f / (1.0f + 0.02f * 6.0f);
  const engine::Vec3 walked = player->transform().position() - from;
  // The expected distance is 6 / 1.12, about 5.36 m in the second, with 5 cm allowed.
  EXPECT_NEAR(walked.z, perSecond, 0.05f);
  EXPECT_NEAR(walked.x, 0.0f, 1e-3f);
  EXPECT_NEAR(player->transform().position().y, start.y, 0.05f) << "on the sand";

  engine::InputFeed::TouchUp(3);
  Frames(60);
  EXPECT_LT(Speed(), 0.01f);
  const engine::Vec3 stopped = player->transform().position();
  // Half a second more shows that the body has really come to rest and does not creep on.
  Frames(30);
  EXPECT_LT(glm::distance(player->transform().position(), stopped), 0.01f);
}

TEST_F(IslandPlayerTest, TheRigFollowsTheMenuStateThenEasesIntoThePlayStateOnItsChange) {
  ASSERT_NE(rig, nullptr);
  // The checks below index the first two states, so a shorter list has to end the test here.
  ASSERT_GE(rig->cameraStates.size(), 2u);
  EXPECT_EQ(rig->target.get(), &player->transform());
  EXPECT_EQ(rig->cameraState, rig->cameraStates[0].cameraState);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-3f);

  player->GetComponent<PlayerMotor>()->SetPlayerState(PlayerState::Running);
  // No frame has run since the call: the rig takes the new state within SetPlayerState itself, and
  // only the view eases over the frames that follow.
  EXPECT_EQ(rig->cameraState, rig->cameraStates[1].cameraState);
  Frames(1);
  // One frame in, the field of view has left 60 but is still on its way; 300 frames later it has
  // settled at 50.
  EXPECT_LT(camera->fieldOfView, 60.0f);
  Frames(300);
  EXPECT_NEAR(camera->fieldOfView, 50.0f, 0.1f);
  // Behind and above the player, looking down at it.
  const engine::Vec3 toPlayer = player->transform().position() - camera->transform().position();
  EXPECT_GT(toPlayer.z, 5.0f);
  EXPECT_LT(toPlayer.y, -5.0f);

  // It follows: the player moved on, the camera keeps its place behind it.
  player->transform().SetPosition(player->transform().position() + engine::Vec3(4, 0, 8));
  Frames(300);
  const engine::Vec3 again = player->transform().position() - camera->transform().position();
  // Compares the offsets to the player, not the camera's positions. A camera that stayed behind
  // would be off by the length of the jump, about 8.9 m.
  EXPECT_NEAR(glm::distance(again, toPlayer), 0.0f, 0.05f);
}

}  // namespace

namespace {

// Its own fixture class, because these tests launch the game themselves and need none of the
// pointers that IslandPlayerTest collects.
class WorldPreviewTest : public gametest::GameFixture {};

TEST_F(WorldPreviewTest, TheWorldWindowsPreviewCameraPansOnlyWhileTheWindowIsOpen) {
  Launch();
  Get<PurchasableItem>("Garage/Pad")->OnPurchased();  // the zone opens on purchase
  Frames(200);
  engine::GameObject* camera = Find("Canvas/WorldWindow/PreviewCamera");
  ASSERT_NE(camera, nullptr);
  // The camera object exists from the start but is inactive until its window opens.
  EXPECT_FALSE(camera->activeInHierarchy());
  Get<WindowManager>("WindowManager")->OpenWorldWindow();
  Frames(30);
  ASSERT_TRUE(camera->activeInHierarchy());
  const engine::Vec3 before = camera->transform().position();
  engine::InputFeed::TouchDown(5, {540, 920});
  Frames(1);
  engine::InputFeed::TouchMove(5, {640, 920});
  Frames(1);
  const engine::Vec3 after = camera->transform().position();
  // The finger moved 100 pixels to the right, and the camera has to shift at least half a metre
  // the other way in x with its height unchanged.
  EXPECT_LT(after.x, before.x - 0.5f) << "dragged right: the view slides left over the ground";
  EXPECT_NEAR(after.y, before.y, 1e-3f);
  engine::InputFeed::TouchUp(5);
  Frames(2);
}

}  // namespace

namespace {

TEST_F(IslandPlayerTest, TheFirstTapSwitchesTheRigToItsSecondStateOnce) {
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->cameraState, rig->cameraStates[0].cameraState);
  engine::InputFeed::TouchDown(4, {540, 400});
  Frames(1);
  EXPECT_EQ(rig->cameraState, rig->cameraStates[1].cameraState);
  engine::InputFeed::TouchUp(4);
  Frames(2);
  // Puts the first state back by hand, so that a second switch, if the next tap caused one, would
  // show.
  rig->cameraState = rig->cameraStates[0].cameraState;
  engine::InputFeed::TouchDown(4, {540, 400});
  Frames(2);
  EXPECT_EQ(rig->cameraState, rig->cameraStates[0].cameraState) << "only the first tap";
  engine::InputFeed::TouchUp(4);
  Frames(2);
}

// Walking into the garage brings the camera down closer over its floor, still
// facing north so the stick keeps its directions; walking out gives the play
// camera back.
TEST_F(IslandPlayerTest, TheGarageFloorBringsTheCameraCloserAndLeavingItGivesThePlayViewBack) {
  auto* motor = player->GetComponent<PlayerMotor>();
  engine::Transform& camera = engine::Camera::main()->transform();
  // Height is taken relative to the player, so the ground level under either spot drops out of the
  // comparison.
  auto height = [&] { return camera.position().y - player->transform().position().y; };
  motor->SetPlayerState(PlayerState::Running);
  Frames(300);
  const float playHeight = height();
  // Remembers the state object itself, so the end of the test can tell that the very same one came
  // back.
  const BaseCameraState* play = rig->cameraState;

  player->transform().SetPosition({-6, 0.02f, -20});  // on the floor, clear of its pads
  Frames(2);
  // FinalMomentum is the state the player has while on the garage floor; two frames after the move
  // are enough for it to be set.
  EXPECT_EQ(motor->GetPlayerState(), PlayerState::FinalMomentum);
  ASSERT_NE(rig->cameraState, nullptr);
  EXPECT_EQ(rig->cameraState->name(), "GarageCamera");
  Frames(300);
  EXPECT_LT(height(), playHeight - 3.0f);
  EXPECT_GT(camera.forward().z, 0.5f) << "still looking north";
  EXPECT_NEAR(camera.forward().x, 0.0f, 1e-3f);
  const engine::Vec3 toPlayer = player->transform().position() - camera.position();
  EXPECT_NEAR(toPlayer.x, 0.0f, 0.05f) << "over the player";

  // Eight metres further north the player is off the floor, and the state has to return to Running
  // without a call from the test.
  player->transform().SetPosition({-6, 0.02f, -12});
  Frames(2);
  EXPECT_EQ(motor->GetPlayerState(), PlayerState::Running);
  EXPECT_EQ(rig->cameraState, play);
  Frames(300);
  EXPECT_NEAR(height(), playHeight, 0.05f);
}

TEST_F(IslandPlayerTest, ATreeInFrontOfThePlayerFallsInThreeSwings) {
  // The tree stands 1.2 m along +z from the player. No input is given and no attack is called, so
  // the swings have to start from its being there.
  engine::GameObject* tree = engine::Instantiate(
      engine::TemplateRef{content->assets().FindTemplate("pieces/Tree")},
      player->transform().position() + engine::Vec3(0, 0, 1.2f), engine::kIdentity);
  ASSERT_NE(tree, nullptr);
  auto* health = tree->GetComponent<TreeHealth>();
  IntVariable* wood = Asset<ArcadeData>("ArcadeData")->CurrentResources[1];
  // Read before any frame runs with the tree in place, so the gain checked at the end covers the
  // whole felling.
  const int before = wood->Value();
  Frames(2);
  const float full = health->maxHealth->Value();
  ASSERT_FLOAT_EQ(full, 3.0f);
  // One swing per period of the attack delay; the third fells it.
  const float period = Asset<FloatVariable>("AttackDelay")->Value();
  // The cast drops a part of a frame and the 2 makes up for it: a delay of 0.51 s would give 91.8,
  // cut to 91, then 93 frames.
  Frames(static_cast<int>(period * 60 * 3) + 2);
  EXPECT_LE(health->currentHealth, 0.0f);
  // The wood gained has to equal the tree's amount exactly, so paying it out on every swing would
  // fail here.
  EXPECT_EQ(wood->Value(), before + health->resourceAmount->Value());
}

}  // namespace
