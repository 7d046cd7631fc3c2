/*
 * Aims and fires a cannon by simulated keys, touches and button calls, then checks its angles, the
 * balls in the scene and the arc it draws. The fixture wires the controller by hand to a muzzle, a
 * drag reader, a ball template and a flash. Aiming and the arc need frames to pass, while
 * ButtonFire throws its first ball within the call and goes on throwing until ButtonUp.
 */
#include "game/combat/CannonController.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/DrawProjection.h"
#include "game/player/TouchDragging.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

class CannonControllerTest : public combattest::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    engine::GameObject* o = Make("Cannon", {0, 10, 0});
    o->transform().SetEulerAngles({0, 90, 20});
    // Make sets a world position after the parenting, so the muzzle starts at (0, 12, 0) despite
    // the cannon's tilt.
    engine::GameObject* muzzle = Make("ShotPoint", {0, 12, 0}, &o->transform());
    drag = Make("Drag")->AddComponent<TouchDragging>();
    ball = Template("Ball");
    ball.get()->AddComponent<engine::Rigidbody>()->useGravity = false;
    flash = o->AddComponent<engine::ParticleSystem>();
    cannon = o->AddComponent<CannonController>();
    cannon->ShotPoint = &muzzle->transform();
    cannon->Cannonball = ball;
    cannon->touchDragging = drag;
    cannon->explosion = flash;
  }
  engine::Vec3 Angles() const { return cannon->transform().eulerAngles(); }
  // Counts the thrown clones by the template's name; the template itself lives in the separate
  // template scene and is not counted.
  int Balls() {
    int n = 0;
    for (engine::GameObject* o : runtime.scene().objects()) n += o->name() == "Ball" ? 1 : 0;
    return n;
  }

  CannonController* cannon = nullptr;
  TouchDragging* drag = nullptr;
  engine::ParticleSystem* flash = nullptr;
  engine::TemplateRef ball;
};

TEST_F(CannonControllerTest, KeyboardAimStopsAtTheEndsOfBothRanges) {
  engine::InputFeed::KeyDown(engine::Key::RightArrow);
  engine::InputFeed::KeyDown(engine::Key::UpArrow);
  // Five seconds are enough to reach the stops from 90 and 20 degrees: y gains 17 and z loses 11.
  Frames(300);
  EXPECT_NEAR(Angles().y, 107.0f, 1e-3);
  EXPECT_NEAR(Angles().z, 9.0f, 1e-3);  // pushing up lowers the barrel
  engine::InputFeed::KeyUp(engine::Key::RightArrow);
  engine::InputFeed::KeyUp(engine::Key::UpArrow);
  engine::InputFeed::KeyDown(engine::Key::LeftArrow);
  engine::InputFeed::KeyDown(engine::Key::DownArrow);
  Frames(300);
  EXPECT_NEAR(Angles().y, 73.0f, 1e-3);
  EXPECT_NEAR(Angles().z, 30.0f, 1e-3);
}

TEST_F(CannonControllerTest, OutOfRangeSnapsInOnTheFirstFrame) {
  // Both angles lie outside their ranges, 73 to 107 and 9 to 30, so each goes to its nearer end
  // with no key held.
  cannon->transform().SetEulerAngles({0, 10, 50});
  Frames(1);
  EXPECT_NEAR(Angles().y, 73.0f, 1e-3);
  EXPECT_NEAR(Angles().z, 30.0f, 1e-3);
}

TEST_F(CannonControllerTest, DragTurnsOnlyInFramesInWhichTheFingerMoved) {
  engine::InputFeed::TouchDown(0, {500, 500});
  Frames(1);
  engine::InputFeed::TouchMove(0, {520, 500});  // 20 pixels: 4 units, 2 degrees
  Frames(1);
  EXPECT_NEAR(Angles().y, 92.0f, 1e-3);
  Frames(30);  // held still
  EXPECT_NEAR(Angles().y, 92.0f, 1e-3);
  engine::InputFeed::TouchUp(0);
  Frames(30);
  EXPECT_NEAR(Angles().y, 92.0f, 1e-3);
}

TEST_F(CannonControllerTest, HoldingThrowsTwentyASecondAndATapThrowsOne) {
  Frames(1);
  cannon->ButtonFire();
  EXPECT_EQ(Balls(), 1);
  auto* first = runtime.scene().Find("Ball")->GetComponent<engine::Rigidbody>();
  EXPECT_NEAR(glm::length(first->velocity()), 5.0f, 1e-4);
  Frames(60);
  // One ball from the press plus 20 in the second held makes 21, give or take one at the edge of
  // the last frame.
  EXPECT_NEAR(Balls(), 21, 1);
  cannon->ButtonUp();
  Frames(10);
  const int thrown = Balls();
  Frames(90);  // the last flash dies out
  EXPECT_EQ(Balls(), thrown);
  EXPECT_FALSE(flash->isPlaying());

  // A tap: one throw, one flash 0.05 s later.
  cannon->ButtonFire();
  cannon->ButtonUp();
  EXPECT_EQ(Balls(), thrown + 1);
  // Two frames are 0.033 s, short of the delay; the third brings it to 0.05 s.
  Frames(2);
  EXPECT_FALSE(flash->isPlaying());
  Frames(1);
  EXPECT_TRUE(flash->isPlaying());
  Frames(30);
  EXPECT_EQ(Balls(), thrown + 1);
}

TEST_F(CannonControllerTest, TheArcRunsItsFullLengthOrStopsAtScenery) {
  auto* line = cannon->gameObject().AddComponent<engine::LineRenderer>();
  auto* arc = cannon->gameObject().AddComponent<DrawProjection>();
  arc->CollidableLayers = engine::LayerMask::Layer(8);
  Frames(1);
  ASSERT_EQ(line->positionCount(), 50);
  EXPECT_EQ(line->GetPosition(0), cannon->ShotPoint->position());
  const engine::Vec3 v = cannon->ShotPoint->up() * 5.0f;
  const engine::Vec3 p0 = cannon->ShotPoint->position();
  // Points are 0.1 s apart from time 0, so the 50th, index 49, is at 4.9 s.
  const float t = 4.9f;
  const engine::Vec3 last = line->GetPosition(49);
  EXPECT_NEAR(last.x, p0.x + v.x * t, 1e-3);
  EXPECT_NEAR(last.y, p0.y + v.y * t - 0.5f * 9.81f * t * t, 1e-2);

  // Scenery on the collidable layer at the muzzle: a single point.
  engine::GameObject* rock = Make("Rock", cannon->ShotPoint->position() + engine::Vec3{0, 1, 0});
  rock->SetLayer(8);
  Box(rock, {1, 1, 1}, false);
  Frames(2);
  EXPECT_EQ(line->positionCount(), 1);
  rock->SetLayer(0);  // on another layer it is not scenery
  // The line must grow back from one point to 50, so a cut arc is not a lasting state.
  Frames(2);
  EXPECT_EQ(line->positionCount(), 50);
}

}  // namespace
