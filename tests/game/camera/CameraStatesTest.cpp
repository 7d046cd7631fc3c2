// The eight camera states, each stepped directly with the rig's arguments.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/camera/FollowCamera.h"
#include "game/camera/FollowCameraPro.h"
#include "game/camera/FollowCameraProAxis.h"
#include "game/camera/FollowCameraRotation.h"
#include "game/camera/FollowRotatorCamera.h"
#include "game/camera/RotatorCamera.h"
#include "game/camera/SimpleFollow.h"
#include "game/camera/SmoothCameraRotate.h"

namespace {

constexpr float kDt = 1.0f / 60;

// Rig, pivot and camera are nested as parent, child and grandchild, so a state can move the rig
// through the world and the pivot within it. The target stands apart from them, at the origin
// until a test moves it.
struct StateScene {
  engine::Runtime runtime;
  engine::Transform& rig = runtime.scene().CreateObject("Rig")->transform();
  engine::Transform& pivot = runtime.scene().CreateObject("Pivot", &rig)->transform();
  engine::Camera* camera =
      runtime.scene().CreateObject("Camera", &pivot)->AddComponent<engine::Camera>();
  engine::Transform& target = runtime.scene().CreateObject("Target")->transform();

  // Steps as the rig does inside a frame of `dt` seconds (the frame's time is the same).
  void Tick(BaseCameraState& state, int times = 1, float dt = kDt) {
    // The global frame time is set along with the argument, so a state gets the same step
    // whichever of the two it reads.
    engine::Time::state().deltaTime = dt;
    for (int i = 0; i < times; ++i) state.UpdateCamera(&target, rig, &pivot, dt);
  }
};

float Yaw(const engine::Transform& t) {
  return t.eulerAngles().y;
}

TEST(CameraStatesTest, FollowStatesCloseFollowSpeedTimesDtOfTheGapAndMoveThePivot) {
  FollowCamera follow;
  FollowCameraPro pro;
  FollowCameraRotation rotation;
  FollowRotatorCamera rotator;
  SimpleFollow simple;
  // Each state gets a new scene, so all five start from a rig and pivot at the origin.
  for (BaseCameraState* state :
       std::initializer_list<BaseCameraState*>{&follow, &pro, &rotation, &rotator, &simple}) {
    StateScene s;
    state->posOffset = {0, 6, -9};
    s.target.SetPosition({15, 0, 30});
    // Speed 4 over 1/60 s closes 1/15 of the gap: the rig goes from 0 to (15, 0, 30) / 15 = (1, 0,
    // 2), and the pivot to (0, 6, -9) / 15 = (0, 0.4, -0.6).
    s.Tick(*state);
    EXPECT_NEAR(glm::distance(s.rig.position(), engine::Vec3(1, 0, 2)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(s.pivot.localPosition(), engine::Vec3(0, 0.4f, -0.6f)), 0.0f, 1e-4f);
    // A step of a quarter second at speed 4 lands on the target and the offset.
    s.Tick(*state, 1, 0.25f);
    EXPECT_EQ(s.rig.position(), s.target.position());
    EXPECT_EQ(s.pivot.localPosition(), state->posOffset);
    EXPECT_NEAR(s.camera->fieldOfView, 60.0f, 1e-4f);
  }
}

TEST(CameraStatesTest, FollowCameraTurnsWhereTheTargetPullsAwayAndHoldsWhenCaughtUp) {
  FollowCamera state;
  StateScene s;
  s.target.SetPosition({10, 3, 0});  // to the right, a bit above
  // Two seconds of ticks, enough for the heading to settle. The target's height of 3 must not show
  // up as pitch.
  s.Tick(state, 120);
  EXPECT_NEAR(Yaw(s.rig), 90.0f, 0.5f);
  EXPECT_NEAR(s.rig.eulerAngles().x, 0.0f, 1e-3f) << "seen horizontally";
  // Caught up: the rig stands on the target and keeps its heading.
  s.Tick(state, 1, 1.0f);
  const engine::Quat held = s.rig.rotation();
  s.Tick(state, 10);
  EXPECT_EQ(s.rig.rotation(), held);
}

TEST(CameraStatesTest, FollowCameraProTakesTheTargetsRotationWithTheLookOffset) {
  FollowCameraPro state;
  state.lookOffset = {20, 0, 0};
  StateScene s;
  s.target.SetPosition({0, 0, 10});
  s.target.SetRotation(engine::Euler(0, 90, 0));
  s.Tick(state);
  // The direction has unit length: the target at (0, 0, 10) seen from the origin gives (0, 0, 1).
  EXPECT_NEAR(glm::distance(state.dir, engine::Vec3(0, 0, 1)), 0.0f, 1e-5f) << "before following";
  s.Tick(state, 1, 0.1f);  // lookSpeed 10: all the way
  EXPECT_NEAR(engine::Angle(s.rig.rotation(), engine::Euler(20, 90, 0)), 0.0f, 1e-2f);
}

TEST(CameraStatesTest, FollowCameraRotationAndSimpleFollowEaseTheirRotations) {
  FollowCameraRotation rotation;
  SimpleFollow simple;
  simple.lookOffset = {45, 180, 0};
  StateScene s;
  s.target.SetRotation(engine::Euler(0, 60, 0));
  // Half of the target's 60 degrees is 30.
  s.Tick(rotation, 1, 0.05f);  // half way
  EXPECT_NEAR(Yaw(s.rig), 30.0f, 1e-2f);
  StateScene t;
  // This scene's target is unrotated, so the look offset alone is the goal, and a tenth of a
  // second is enough to reach it.
  t.Tick(simple, 1, 0.1f);
  EXPECT_NEAR(engine::Angle(t.rig.rotation(), engine::Euler(45, 180, 0)), 0.0f, 1e-2f);
}

TEST(CameraStatesTest, FollowCameraProAxisFollowsOnlyTheMaskedAxes) {
  FollowCameraProAxis state;
  // The mask is made of bits: 1 for X plus 4 for Z is 5, which leaves out 2 for Y.
  state._axis = static_cast<FollowCameraProAxis::AxisMask>(5);  // X and Z
  state.lookOffset = {30, 0, 0};
  StateScene s;
  s.rig.SetPosition({0, 8, 0});
  s.target.SetPosition({4, 0, 4});
  // A quarter second closes the whole gap on X and Z, while the rig keeps its own height of 8
  // although the target is at 0.
  s.Tick(state, 1, 0.25f);
  EXPECT_EQ(s.rig.position(), engine::Vec3(4, 8, 4));

  // With no axis in the mask the position holds, but the look offset is still applied.
  state._axis = static_cast<FollowCameraProAxis::AxisMask>(0);
  s.target.SetPosition({-20, 5, 9});
  s.Tick(state, 1, 0.1f);
  EXPECT_EQ(s.rig.position(), engine::Vec3(4, 8, 4));
  EXPECT_NEAR(engine::Angle(s.rig.rotation(), engine::Euler(30, 0, 0)), 0.0f, 1e-2f);
}

TEST(CameraStatesTest, RotatorCameraSpinsAndSettlesItsPitchByAPlainBlend) {
  RotatorCamera state;
  state.rotateSpeed = 90;
  StateScene s;
  s.rig.SetLocalEulerAngles({0, 359, 0});
  s.Tick(state);
  // 359 + 90 / 60 = 360.5, which reads back as 0.5.
  EXPECT_NEAR(s.rig.localEulerAngles().y, 0.5f, 1e-3f);  // 1.5 degrees, wrapped
  EXPECT_EQ(s.rig.position(), engine::Vec3(0, 0, 0));

  RotatorCamera pitch;
  pitch.rotateSpeed = 0;
  pitch.rotateOffset = {30, 0, 0};
  StateScene p;
  // The tick covers a sixth of the numeric difference: 350 + (30 - 350) / 6 = 296.67. Blending
  // angles the short way would have gone up from 350 toward 390 instead.
  p.rig.SetLocalEulerAngles({350, 0, 0});
  p.Tick(pitch);
  // Lowered toward 30 through the numbers, not raised across 0.
  EXPECT_NEAR(pitch.xValue, 296.6667f, 1e-3f);
  EXPECT_EQ(pitch.offsetLerping, engine::Vec3(pitch.xValue, 0, 0));
}

TEST(CameraStatesTest, SmoothCameraRotateOrbitsBehindTheTargetTheShortWay) {
  SmoothCameraRotate state;
  StateScene s;
  s.rig.SetRotation(engine::Euler(0, 10, 0));
  s.target.SetRotation(engine::Euler(0, 350, 0));
  s.Tick(state);
  // Brings the yaw into a signed range, so that 350 reads as -10 and the two bounds below describe
  // the short arc between rig and target.
  const float yaw = engine::DeltaAngle(0.0f, Yaw(s.rig));
  EXPECT_LT(yaw, 10.0f) << "turns down through 0, not up through 180";
  EXPECT_GT(yaw, -10.0f);

  // Ten seconds of ticks let yaw and height settle before the final place is compared.
  s.Tick(state, 600);
  const engine::Vec3 behind =
      s.target.position() - s.target.forward() * state.distance + engine::Vec3(0, state.height, 0);
  EXPECT_NEAR(glm::distance(s.rig.position(), behind), 0.0f, 1e-2f);
  EXPECT_NEAR(engine::Angle(s.rig.forward(), s.target.position() - s.rig.position()), 0.0f, 0.1f);
  EXPECT_EQ(s.pivot.localPosition(), engine::Vec3(0, 0, 0));
}

TEST(CameraStatesTest, AtTimeScaleZeroTheStatesStandStill) {
  FollowCamera follow;
  // Both the spin and the pitch offset are set, so either would show if it moved without time
  // passing.
  RotatorCamera rotator;
  rotator.rotateSpeed = 90;
  rotator.rotateOffset = {30, 0, 0};
  SmoothCameraRotate orbit;
  StateScene s;
  s.target.SetPosition({5, 0, 5});
  s.rig.SetLocalEulerAngles({10, 20, 0});
  const engine::Quat turned = s.rig.rotation();
  s.Tick(follow, 3, 0.0f);
  s.Tick(rotator, 3, 0.0f);
  EXPECT_EQ(s.rig.position(), engine::Vec3(0, 0, 0));
  EXPECT_NEAR(engine::Angle(s.rig.rotation(), turned), 0.0f, 1e-2f);
  // The orbit still puts the rig behind the target along its current yaw and aims it.
  s.Tick(orbit, 1, 0.0f);
  // The height is masked out and checked on its own below. With no time passing it stays at the
  // rig's 0 instead of easing up, and the yaw used is the rig's 20, not the target's 0.
  EXPECT_NEAR(glm::distance(s.rig.position() * engine::Vec3(1, 0, 1),
                            s.target.position() -
                                (engine::Euler(0, 20, 0) * engine::vec3::forward) * orbit.distance),
              0.0f, 1e-3f);
  EXPECT_NEAR(s.rig.position().y, 0.0f, 1e-5f);
}

}  // namespace
