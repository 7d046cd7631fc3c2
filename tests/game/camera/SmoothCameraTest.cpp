/*
 * Checks how the camera rig finds its target, picks a camera state and drives it. The rig listens
 * to the static PlayerMovement::OnPlayerStateChange and looks the new player state up in its
 * cameraStates table. It then calls the chosen state once per tick of its updateType. ProbeState
 * takes the place of a real state and notes those calls, so the tests can count them and read the
 * time step they got.
 */
#include "game/camera/SmoothCamera.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerMovement.h"
#include "tests/support/QuietRun.h"

namespace {

// Records every call the rig makes and eases the field of view like the real states.
class ProbeState : public BaseCameraState {
 public:
  // One entry for each call, holding the time step that was passed.
  std::vector<float> deltas;
  void UpdateCamera(engine::Transform* target, engine::Transform& camera, engine::Transform*,
                    float deltaTime) override {
    EXPECT_NE(target, nullptr);
    deltas.push_back(deltaTime);
    UpdateFOV(camera);
  }
};

struct RigScene {
  // Comes before the runtime so that it is in force while the scene is built and until the scene
  // is gone.
  engine::RunContext run{testsupport::QuietRun()};
  engine::Runtime runtime;
  ProbeState first, second, third;
  engine::GameObject* player = runtime.scene().CreateObject("Player");
  engine::GameObject* rigObject = runtime.scene().CreateObject("Rig");
  SmoothCamera* rig = rigObject->AddComponent<SmoothCamera>();
  engine::Camera* camera = runtime.scene()
                               .CreateObject("Camera", &rigObject->transform())
                               ->AddComponent<engine::Camera>();
  PlayerMovement* movement = player->AddComponent<PlayerMovement>();

  RigScene() {
    player->SetTag("Player");
    rig->targetTag = "Player";
    rig->cameraState = &first;
    // Two rows share Running on purpose, to show which of them wins.
    rig->cameraStates = {{&first, PlayerState::MainMenu},
                         {&second, PlayerState::Running},
                         {&third, PlayerState::Running}};
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) runtime.Step(dt);
  }
};

TEST(SmoothCameraTest, FindsItsTargetByTagAndDrivesTheCurrentStateEachFrame) {
  RigScene s;
  s.Frames(3);
  EXPECT_EQ(s.rig->target.get(), &s.player->transform());
  ASSERT_EQ(s.first.deltas.size(), 3u);
  EXPECT_FLOAT_EQ(s.first.deltas[0], 1.0f / 60);
}

TEST(SmoothCameraTest, StateTableSelectsTheLastMatchingRowAndKeepsTheStateWithoutOne) {
  RigScene s;
  s.Frames(1);
  s.movement->SetPlayerState(PlayerState::Running);
  EXPECT_EQ(s.rig->cameraState, &s.third);
  s.movement->SetPlayerState(PlayerState::Falling);  // no row
  // A player state that is not in the table leaves the current camera state alone.
  EXPECT_EQ(s.rig->cameraState, &s.third);
  s.movement->SetPlayerState(PlayerState::MainMenu);
  EXPECT_EQ(s.rig->cameraState, &s.first);
  // The switch is immediate: the next tick drives the new state.
  s.Frames(1);
  // One call from the frame before the changes and one from the frame after. The third state was
  // current only between frames, so it was never driven.
  EXPECT_EQ(s.first.deltas.size(), 2u);
  EXPECT_EQ(s.third.deltas.size(), 0u);
}

TEST(SmoothCameraTest, ExactlyOneTickDrivesTheState) {
  struct Case {
    SmoothCamera::UpdateType type;
    size_t calls;  // in 3 frames of 1/30 s: 3 frames, 5 fixed steps of 0.02 s
    float delta;
  };
  for (const Case c : {Case{SmoothCamera::UpdateType::PerFrame, 3, 1.0f / 30},
                       Case{SmoothCamera::UpdateType::PerPhysicsStep, 5, 0.02f},
                       Case{SmoothCamera::UpdateType::AfterFrame, 3, 1.0f / 30}}) {
    RigScene s;
    s.rig->updateType = c.type;
    // Three frames make 0.1 s, which holds five fixed steps of 0.02 s. The time steps differ too,
    // so a call from the wrong tick shows in the value as well as in the count.
    s.Frames(3, 1.0 / 30);
    ASSERT_EQ(s.first.deltas.size(), c.calls) << static_cast<int>(c.type);
    for (float d : s.first.deltas) EXPECT_FLOAT_EQ(d, c.delta);
  }
}

TEST(SmoothCameraTest, FieldOfViewClosesRateTimesFrameOfTheGap) {
  struct Case {
    bool changeFOV;
    float from;
    float rate;  // of the chosen goal
    float after;
  };
  // The goal is 90 with changeFOV and 60 without. Rate 0.25 over 1/60 s adds 30 * 0.25 / 60 =
  // 0.125, and rate 1 takes off 0.5. Rate 60 covers the whole gap. Rate 120 would cover it twice,
  // but the result stops at 60 instead of running on to 30.
  for (const Case c : {Case{true, 60, 0.25f, 60.125f}, Case{false, 90, 1.0f, 89.5f},
                       Case{true, 60, 60.0f, 90.0f}, Case{false, 90, 120.0f, 60.0f}}) {
    RigScene s;
    // The case's rate goes to the speed that belongs to its goal; the other speed keeps its
    // default.
    s.first.changeFOV = c.changeFOV;
    (c.changeFOV ? s.first.fOVChangeSpeed : s.first.defaultFOVChangeSpeed) = c.rate;
    s.camera->fieldOfView = c.from;
    s.Frames(1);
    EXPECT_NEAR(s.camera->fieldOfView, c.after, 1e-4f);
    EXPECT_NEAR(s.first.currentFOV, c.after, 1e-4f);
    EXPECT_EQ(s.first.cam.get(), s.camera);
  }
}

TEST(SmoothCameraTest, TheFirstTapsStateChangeSwitchesTheRigToItsSecondState) {
  RigScene s;
  s.rig->cameraStates = {{&s.first, PlayerState::MainMenu}, {&s.second, PlayerState::Running}};
  s.Frames(2);
  s.movement->SetPlayerState(PlayerState::Running);
  s.Frames(1);
  EXPECT_EQ(s.rig->cameraState, s.rig->cameraStates[1].cameraState);
  EXPECT_EQ(s.second.deltas.size(), 1u);
}

TEST(SmoothCameraTest, ADestroyedRigNoLongerListens) {
  RigScene s;
  s.Frames(1);
  // The event is static and may have other listeners, so the test compares with the count before
  // and not with a fixed number.
  const size_t listeners = PlayerMovement::OnPlayerStateChange.size();
  s.runtime.scene().Destroy(s.rigObject);
  s.Frames(1);
  EXPECT_EQ(PlayerMovement::OnPlayerStateChange.size(), listeners - 1);
  s.movement->SetPlayerState(PlayerState::Running);  // reaches no destroyed rig
}

TEST(SmoothCameraTest, WithoutStateOrTargetTheRigStandsStillAndSaysSoOnce) {
  // Created before the scene, so that nothing logged while it is built is missed.
  engine::LogCapture log;
  RigScene s;
  // Done before the first frame, so the rig's search by tag finds nothing.
  s.player->SetTag("Untagged");
  s.rigObject->transform().SetPosition({1, 2, 3});
  s.Frames(5);
  EXPECT_EQ(s.rig->target.get(), nullptr);
  EXPECT_TRUE(s.first.deltas.empty());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("SmoothCamera on \"Rig\": no object tagged \"Player\" to follow"));

  // Now the other way round: there is a target but no state. The rig must stay where it is, and
  // the log must still hold just the one line from before.
  s.rig->target = &s.player->transform();
  s.rig->cameraState = nullptr;
  s.Frames(5);
  EXPECT_EQ(s.rigObject->transform().position(), engine::Vec3(1, 2, 3));
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
