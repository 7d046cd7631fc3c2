/*
 * Drives a Runtime by hand, with Step and Run given made-up frame lengths, and checks how frame
 * time turns into fixed steps, scaled time and end-of-frame work. Small components in the
 * runtime's scene count their FixedUpdate calls, and the tests compare those counts with what the
 * Time statics report. Time and Runtime::Current() answer for the newest live Runtime, so a test
 * must read Time while its own runtime is alive.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <csignal>
#include <limits>

#include "tests/support/CaseName.h"

using namespace engine;

namespace {

class FixedCounter : public Component {
 public:
  int steps = 0;
  float seenDelta = 0.0f;
  bool sawFixedFlag = false;
  // Time has to be read in here: during a fixed step deltaTime() gives the step length, 0.02,
  // whatever the frame's own delta is.
  void FixedUpdate() override {
    ++steps;
    seenDelta = Time::deltaTime();
    sawFixedFlag = Time::inFixedTimeStep();
  }
};

struct FixedCase {
  double frameDelta;
  float timeScale;
  int frames;
  int expectedSteps;
};

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

// Scaled frame time adds up and is spent in steps of 0.02 s, the rest waiting for later frames: 60
// frames of 1/60 s make 1 s and 50 steps, while 3 frames of 0.01 s make one step and leave 0.01 s.
TEST_P(FixedStepTest, CountsFixedStepsOnAccumulatedScaledTime) {
  const FixedCase c = GetParam();
  Runtime runtime;
  auto* counter = runtime.scene().CreateObject("c")->AddComponent<FixedCounter>();
  runtime.time().timeScale = c.timeScale;
  runtime.Run(c.frames, c.frameDelta);
  EXPECT_EQ(counter->steps, c.expectedSteps);
  if (c.expectedSteps > 0) {
    EXPECT_FLOAT_EQ(counter->seenDelta, 0.02f);
    EXPECT_TRUE(counter->sawFixedFlag);
  }
  EXPECT_FALSE(Time::inFixedTimeStep());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedStepTest,
    ::testing::Values(FixedCase{0.02, 1.0f, 50, 50}, FixedCase{1.0 / 60.0, 1.0f, 60, 50},
                      FixedCase{1.0 / 30.0, 1.0f, 30, 50}, FixedCase{0.01, 1.0f, 3, 1},
                      FixedCase{0.02, 0.0f, 100, 0}, FixedCase{0.02, 0.5f, 100, 50},
                      FixedCase{0.02, 2.0f, 10, 20},
                      // A 1 s hitch is clamped to 1/3 s: 16 steps.
                      FixedCase{1.0, 1.0f, 1, 16},
                      // A huge time scale runs 64 steps a frame, never more, and
                      // carries nothing over to the next frame.
                      FixedCase{1.0 / 60.0, 1e5f, 2, 128}, FixedCase{1.0 / 60.0, 1e38f, 1, 64}),
    [](const auto& info) {
      // gtest needs unique names, and two cases share 100 frames at 50 fps, so the scale has to be
      // part of the name.
      const FixedCase& c = info.param;
      using testsupport::NumberName;
      return std::to_string(c.frames) + "_frames_at_" + NumberName(std::round(1.0 / c.frameDelta)) +
             "fps_scale_" + NumberName(c.timeScale);
    });

TEST(RuntimeTest, ANonFiniteTimeScaleNeverStallsTheFrame) {
  const struct {
    float scale;
    int steps;
  } cases[] = {{std::numeric_limits<float>::infinity(), 64},
               {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    Runtime runtime;
    auto* counter = runtime.scene().CreateObject("c")->AddComponent<FixedCounter>();
    runtime.time().timeScale = c.scale;
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(counter->steps, c.steps) << c.scale;
    // Back to normal, the fixed steps follow the time again.
    runtime.time().timeScale = 1.0f;
    // If infinite or NaN time were carried over from the step above, these 50 frames of 0.02 s
    // would not give exactly 50 steps.
    counter->steps = 0;
    runtime.Run(50, 0.02);
    EXPECT_EQ(counter->steps, 50) << c.scale;
  }
}

// A request to end the process (a signal handler raising the flag) stops the
// fixed steps of the frame at once and stops Run.
TEST(RuntimeTest, AnInterruptStopsLongWorkInsideTheFrame) {
  class Interrupter : public Component {
   public:
    volatile std::sig_atomic_t* flag = nullptr;
    int steps = 0;
    void FixedUpdate() override {
      if (++steps == 3) *flag = 1;
    }
  };
  volatile std::sig_atomic_t flag = 0;
  Runtime runtime;
  runtime.SetInterruptFlag(&flag);
  auto* c = runtime.scene().CreateObject("c")->AddComponent<Interrupter>();
  c->flag = &flag;
  // Each frame now holds time for far more than the 64 steps allowed, so a count of 3 can only
  // come from the flag. The interrupted frame still counts, hence a frameCount of 1 out of 10.
  runtime.time().timeScale = 1e5f;
  runtime.Run(10, 1.0 / 60.0);
  EXPECT_EQ(c->steps, 3);
  EXPECT_EQ(runtime.fixedStepsLastFrame(), 3);
  EXPECT_EQ(Time::frameCount(), 1);
}

TEST(RuntimeTest, TimeAdvancesScaledAndUnscaled) {
  Runtime runtime;
  runtime.time().timeScale = 0.5f;
  runtime.Run(10, 0.1);
  EXPECT_EQ(Time::frameCount(), 10);
  EXPECT_NEAR(Time::time(), 0.5, 1e-6);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  // The 1/3 s clamp applies to the unscaled delta too.
  runtime.Step(5.0);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
  Time::SetTimeScale(-1.0f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST(RuntimeTest, EndOfFrameWorkRunsAfterTheSweep) {
  Runtime runtime;
  GameObject* o = runtime.scene().CreateObject("o");
  Ref<GameObject> ref(o);
  bool sawGone = false;
  Destroy(o);
  runtime.AtEndOfFrame([&] { sawGone = !ref; });
  runtime.Step(0.01);
  EXPECT_TRUE(sawGone);
}

TEST(RuntimeTest, CurrentFollowsTheNewestLiveRuntime) {
  Runtime outer;
  EXPECT_EQ(Runtime::Current(), &outer);
  {
    Runtime inner;
    EXPECT_EQ(Runtime::Current(), &inner);
    inner.Step(0.5);
  }
  EXPECT_EQ(Runtime::Current(), &outer);
  // The inner runtime's step must not show up in the outer one's count.
  EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace
