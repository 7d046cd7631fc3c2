/*
 * Runs coroutines on a Host component inside a stepped Runtime, and checks the frame in which each
 * kind of wait resumes and what ends a routine early. The coroutines write to locals of the test
 * through pointers, often recording Time::frameCount() after a wait, and the test compares the
 * result once the frames have run. Whether a routine starts before the first frame, in Start or in
 * Update decides which frame is the first to count. Tests of early endings also look at the handle
 * and at the scheduler's count, so a routine that merely stays silent is not taken for one that
 * has ended.
 */
#include "engine/routines/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

// A component that starts routines handed to it and logs what they do.
class Host : public Component {
 public:
  std::vector<std::string> events;
  // Each test scripts the component through these; an empty one is skipped, since calling an empty
  // std::function throws.
  std::function<void(Host&)> onStart, onUpdate;
  void Start() override {
    if (onStart) onStart(*this);
  }
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { events.push_back("late"); }
};

// The wait is taken by value because the coroutine's frame keeps its own copy of it. A reference
// could dangle after the first suspension, and the vector behind the pointer must outlive the
// routine for the same reason.
Routine WaitThenRecord(Wait wait, std::vector<int>* frames) {
  co_await wait;
  frames->push_back(Time::frameCount());
}

Routine RecordEachWait(Wait wait, int times, std::vector<int>* frames) {
  for (int i = 0; i < times; ++i) {
    co_await wait;
    frames->push_back(Time::frameCount());
  }
}

struct SecondsCase {
  double delta;
  float timeScale;
  float seconds;
  int expectedFrame;  // started in Start of frame 1
};

class WaitForSecondsTest : public ::testing::TestWithParam<SecondsCase> {};

// With frames of 0.1 s and a wait of 0.25 s, the wait begins in frame 1, whose own time does not
// count. Frames 2, 3 and 4 bring the sum to 0.1, 0.2 and 0.3, so it resumes in frame 4. At a time
// scale of 0.5, frames of 0.02 s add 0.01 s each, so 1 s takes 100 frames and ends in frame 101.
TEST_P(WaitForSecondsTest, ResumesOnFirstFrameWhoseAccumulatedTimeReachesTheWait) {
  const SecondsCase c = GetParam();
  Runtime runtime;
  runtime.time().timeScale = c.timeScale;
  std::vector<int> frames;
  auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
  host->onStart = [&](Host& h) {
    h.StartRoutine(WaitThenRecord(WaitForSeconds(c.seconds), &frames));
  };
  // The ten spare frames let a late or repeated resume show up in the size check below.
  runtime.Run(c.expectedFrame + 10, c.delta);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0], c.expectedFrame);
}

std::string SecondsName(const ::testing::TestParamInfo<SecondsCase>& info) {
  const SecondsCase& c = info.param;
  using testsupport::NumberName;
  // The frame rate is rounded because 1.0 / delta may miss the whole number slightly. GoogleTest
  // needs each name to be unique and made of letters, digits and underscores.
  return NumberName(c.seconds) + "s_at_" + NumberName(std::round(1.0 / c.delta)) + "fps_scale_" +
         NumberName(c.timeScale);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitForSecondsTest,
    ::testing::Values(
        // 150 frames of 1/60 s and 125 of 0.02 s are exactly 2.5 s, whatever float rounding says.
        SecondsCase{1.0 / 60.0, 1.0f, 2.5f, 151}, SecondsCase{0.02, 1.0f, 2.5f, 126},
        SecondsCase{0.1, 1.0f, 0.25f, 4}, SecondsCase{0.1, 1.0f, 0.3f, 4},
        SecondsCase{0.02, 0.5f, 1.0f, 101},
        // A wait of 0 (or less) still lets one frame pass.
        SecondsCase{1.0 / 60.0, 1.0f, 0.0f, 2}, SecondsCase{1.0 / 60.0, 1.0f, -1.0f, 2}),
    SecondsName);

TEST(RoutineSchedulerTest, TimeScaleZeroHoldsScaledAndFixedWaitsButNotFramesOrRealTime) {
  Runtime runtime;
  runtime.time().timeScale = 0.0f;
  std::vector<int> scaled, fixed, frames, real;
  auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
  // These start before frame 1, so frame 1 already counts: the wait of 3 frames ends in frame 3,
  // and 0.5 s of real time at 0.1 s a frame ends in frame 5.
  host->StartRoutine(WaitThenRecord(WaitForSeconds(0.1f), &scaled));
  host->StartRoutine(WaitThenRecord(WaitForFixedUpdate(), &fixed));
  host->StartRoutine(WaitThenRecord(WaitFrames(3), &frames));
  host->StartRoutine(WaitThenRecord(WaitForSecondsRealtime(0.5f), &real));
  runtime.Run(600, 0.1);
  EXPECT_TRUE(scaled.empty());
  EXPECT_TRUE(fixed.empty());
  EXPECT_EQ(frames, std::vector<int>{3});
  EXPECT_EQ(real, std::vector<int>{5});
  // The two held routines are still waiting, not dropped.
  EXPECT_EQ(runtime.routines().count(), 2);

  runtime.time().timeScale = 1.0f;
  // One frame of 0.1 s covers the whole scaled wait and is long enough for a fixed step, so both
  // resume in frame 601. None of the 600 stopped frames counted towards the wait.
  runtime.Step(0.1);
  EXPECT_EQ(scaled, std::vector<int>{601});
  EXPECT_EQ(fixed, std::vector<int>{601});
  EXPECT_EQ(runtime.routines().count(), 0);
}

TEST(RoutineSchedulerTest, AWaitBuiltOnceCanBeAwaitedAgainAndAgain) {
  Runtime runtime;
  std::vector<int> frames;
  auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
  host->StartRoutine(RecordEachWait(WaitForSeconds(0.25f), 3, &frames));
  runtime.Run(20, 0.1);
  // Each wait takes three frames, since 0.2 s is too short and 0.3 s is enough. The 0.05 s left
  // over is not carried into the next wait, which would give 3, 5, 8 instead.
  EXPECT_EQ(frames, (std::vector<int>{3, 6, 9}));
}

// Goes through three phases in one routine, so each wait begins in the phase where the one before
// it resumed.
Routine Phases(std::vector<std::string>* events) {
  co_await NextFrame();
  events->push_back("next frame " + std::to_string(Time::frameCount()));
  co_await WaitForFixedUpdate();
  events->push_back(std::string("fixed ") + (Time::inFixedTimeStep() ? "in step" : "outside"));
  co_await WaitForEndOfFrame();
  events->push_back("end of frame " + std::to_string(Time::frameCount()));
}

TEST(RoutineSchedulerTest, EachWaitResumesInItsPhaseOfTheFrame) {
  Runtime runtime;
  auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
  host->onUpdate = [](Host& h) {
    h.events.push_back("update " + std::to_string(Time::frameCount()));
  };
  host->onStart = [](Host& h) { h.StartRoutine(Phases(&h.events)); };
  runtime.Run(3, 0.02);
  // The first wait resumes in frame 2 between Update and LateUpdate. By then that frame's fixed
  // phase is over, so the fixed wait resumes in frame 3, before Update. The last wait then ends in
  // that same frame, after LateUpdate.
  EXPECT_EQ(host->events,
            (std::vector<std::string>{"update 1", "late", "update 2", "next frame 2", "late",
                                      "fixed in step", "update 3", "late", "end of frame 3"}));
}

// The WaitWhile condition is negated, so both forms resume on the same change of the flag and can
// share one expected frame.
Routine WaitForFlag(bool* flag, bool until, std::vector<int>* frames) {
  if (until)
    co_await WaitUntil([flag] { return *flag; });
  else
    co_await WaitWhile([flag] { return !*flag; });
  frames->push_back(Time::frameCount());
}

TEST(RoutineSchedulerTest, ConditionWaitsResumeInTheFrameTheConditionHolds) {
  for (bool until : {true, false}) {
    Runtime runtime;
    bool flag = false;
    std::vector<int> frames;
    auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
    host->StartRoutine(WaitForFlag(&flag, until, &frames));
    host->onUpdate = [&](Host&) {
      // Set in Update, and conditions are tested after Update, so the routine goes on in frame 5
      // and not in frame 6.
      if (Time::frameCount() == 5) flag = true;
    };
    runtime.Run(10, 0.1);
    EXPECT_EQ(frames, std::vector<int>{5}) << (until ? "WaitUntil" : "WaitWhile");
  }
}

Routine Inner(std::vector<std::string>* log) {
  co_await WaitFrames(2);
  log->push_back("inner done " + std::to_string(Time::frameCount()));
}

Routine Outer(Host* host, std::vector<std::string>* log) {
  // Starts a routine from within a running one, so the scheduler must accept additions while it is
  // resuming a body.
  RoutineHandle inner = host->StartRoutine(Inner(log));
  co_await inner;
  log->push_back("outer after inner " + std::to_string(Time::frameCount()));
  co_await inner;  // already over: goes on at once
  log->push_back("outer again " + std::to_string(Time::frameCount()));
}

TEST(RoutineSchedulerTest, AwaitingARoutineResumesWhenItEnds) {
  Runtime runtime;
  std::vector<std::string> log;
  auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
  host->StartRoutine(Outer(host, &log));
  runtime.Run(5, 0.1);
  // The inner routine starts before frame 1 and ends in frame 2. The outer one resumes in that
  // same frame, with no frame lost between them.
  EXPECT_EQ(log,
            (std::vector<std::string>{"inner done 2", "outer after inner 2", "outer again 2"}));
}

// Never returns by itself, so only a stop, its owner going or the end of the runtime can end it.
// With frames of 0.1 s it takes a step every 5 frames.
Routine Counter(int* steps) {
  for (;;) {
    co_await WaitForSeconds(0.5f);
    ++*steps;
  }
}

TEST(RoutineSchedulerTest, StoppingMidWaitEndsTheRoutineAndFreesIt) {
  Runtime runtime;
  int a = 0, b = 0, c = 0;
  auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
  RoutineHandle ha = host->StartRoutine(Counter(&a));
  RoutineHandle hb = host->StartRoutine(Counter(&b));
  auto* other = runtime.scene().CreateObject("o")->AddComponent<Host>();
  other->StartRoutine(Counter(&c));
  // A copied handle names the same routine, so stopping through the copy must show in ha.
  RoutineHandle copy = ha;
  runtime.Run(7, 0.1);  // 0.7 s: one step each, mid-way through the second wait
  host->StopRoutine(copy);
  EXPECT_FALSE(ha.running());
  EXPECT_TRUE(hb.running());
  ha.Stop();  // stopping again is harmless
  runtime.Run(10, 0.1);
  EXPECT_EQ(a, 1);
  // After 17 frames b has stepped at frames 5, 10 and 15, while a stays at the one step it took
  // before its stop.
  EXPECT_EQ(b, 3);
  host->StopAllRoutines();
  EXPECT_FALSE(hb.running());
  runtime.Run(10, 0.1);
  EXPECT_EQ(b, 3);
  // c has run for all 27 frames and stepped at 5, 10, 15, 20 and 25.
  EXPECT_EQ(c, 5);  // another component's routine goes on
  EXPECT_EQ(runtime.routines().count(), 1);
  // A handle that was never given a routine can be stopped and asked without effect.
  RoutineHandle empty;
  host->StopRoutine(empty);
  EXPECT_FALSE(empty.running());
}

// Stops its own host's routines while its body is on the stack, when the coroutine frame cannot
// yet be destroyed.
Routine StopsItself(Host* host, int* steps) {
  ++*steps;
  host->StopAllRoutines();
  ++*steps;  // the body runs on to its next wait
  co_await NextFrame();
  ++*steps;
}

TEST(RoutineSchedulerTest, ARoutineStoppedFromInsideEndsAtItsNextWait) {
  Runtime runtime;
  int steps = 0;
  auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
  RoutineHandle h = host->StartRoutine(StopsItself(host, &steps));
  // StartRoutine runs the body up to its first wait before it returns, so the routine has already
  // stopped itself here.
  EXPECT_FALSE(h.running());
  runtime.Run(3, 0.1);
  // The third increment, after the wait, is never reached.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(runtime.routines().count(), 0);
}

// The order must match kNames in EndingName, which is indexed by the value.
enum class Ending { DestroyObject, DestroyComponent, DestroyParent, Deactivate, DeactivateAndBack };

class RoutineOwnerTest : public ::testing::TestWithParam<Ending> {};

TEST_P(RoutineOwnerTest, ARoutineWhoseOwnerGoesNeverRunsAgain) {
  Runtime runtime;
  int steps = 0;
  GameObject* parent = runtime.scene().CreateObject("p");
  // A child of parent, so that destroying or deactivating the parent has to reach the routine
  // through the hierarchy.
  GameObject* object = runtime.scene().CreateObject("o", &parent->transform());
  auto* host = object->AddComponent<Host>();
  RoutineHandle h = host->StartRoutine(Counter(&steps));
  // The first step falls in frame 5, which makes the next one due in frame 10.
  runtime.Run(5, 0.1);
  EXPECT_EQ(steps, 1);
  // In Update of the frame the next step is due, so the same frame's routine phase must skip it.
  host->onUpdate = [&](Host& self) {
    if (Time::frameCount() != 10) return;
    switch (GetParam()) {
      case Ending::DestroyObject:
        Destroy(object);
        break;
      case Ending::DestroyComponent:
        Destroy(&self);
        break;
      case Ending::DestroyParent:
        Destroy(parent);
        break;
      case Ending::Deactivate:
        object->SetActive(false);
        break;
      // The object is active again by the time the routine phase comes, so testing its state there
      // would miss this case: the routine has to end when the object is deactivated.
      case Ending::DeactivateAndBack:
        parent->SetActive(false);
        parent->SetActive(true);
        break;
    }
  };
  runtime.Run(20, 0.1);
  EXPECT_EQ(steps, 1);
  // The handle outlives the host in the destroying cases and must still answer.
  EXPECT_FALSE(h.running());
  EXPECT_EQ(runtime.routines().count(), 0);
}

std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
  static const char* const kNames[] = {"DestroyObject", "DestroyComponent", "DestroyParent",
                                       "Deactivate", "DeactivateAndBack"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Endings, RoutineOwnerTest,
                         ::testing::Values(Ending::DestroyObject, Ending::DestroyComponent,
                                           Ending::DestroyParent, Ending::Deactivate,
                                           Ending::DeactivateAndBack),
                         EndingName);

TEST(RoutineSchedulerTest, DisablingTheComponentAloneDoesNotStopIt) {
  Runtime runtime;
  int steps = 0;
  auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
  host->StartRoutine(Counter(&steps));
  host->SetEnabled(false);
  runtime.Run(10, 0.1);
  // Steps at frames 5 and 10, as if the component were enabled; deactivating the object is what
  // ends a routine.
  EXPECT_EQ(steps, 2);
}

TEST(RoutineSchedulerTest, StartingOnAnInactiveObjectIsRefused) {
  Runtime runtime;
  LogCapture log;
  int steps = 0;
  GameObject* object = runtime.scene().CreateObject("Sleeper");
  auto* host = object->AddComponent<Host>();
  object->SetActive(false);
  RoutineHandle h = host->StartRoutine(Counter(&steps));
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(log.Contains(
      "A routine cannot start on \"Sleeper\": the object is inactive or being destroyed"));
  // Activating the object later does not bring the refused routine back.
  object->SetActive(true);
  runtime.Run(10, 0.1);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(runtime.routines().count(), 0);
}

Routine Throws(int* steps) {
  // The wait comes first so that the exception is thrown while the scheduler resumes the body, not
  // inside the StartRoutine call.
  co_await NextFrame();
  ++*steps;
  throw std::runtime_error("bad step");
}

TEST(RoutineSchedulerTest, AnExceptionEndsTheRoutineWithALogLine) {
  Runtime runtime;
  LogCapture log;
  int steps = 0;
  auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
  RoutineHandle h = host->StartRoutine(Throws(&steps));
  runtime.Run(3, 0.1);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(log.Contains("A routine ended with an exception: bad step"));
  EXPECT_EQ(runtime.routines().count(), 0);
}

// The flag is set before the first wait, so it is already true when StartRoutine returns and the
// next Update starts no second cycle.
Routine TowerCycle(bool* shooting, int* shots) {
  *shooting = true;
  co_await WaitForSeconds(0.0f);
  ++*shots;
  *shooting = false;
}

TEST(RoutineSchedulerTest, AZeroWaitStartedInUpdateLetsOneFramePass) {
  // Update starts a cycle whenever none runs: with a wait of 0 that is every second frame.
  Runtime runtime;
  bool shooting = false;
  int shots = 0;
  auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
  host->onUpdate = [&](Host& h) {
    if (!shooting) h.StartRoutine(TowerCycle(&shooting, &shots));
  };
  runtime.Run(10, 1.0 / 60.0);
  // A cycle started in frame 1 ends in frame 2 after Update has run, so the next starts in frame
  // 3. Shots fall in frames 2, 4, 6, 8 and 10.
  EXPECT_EQ(shots, 5);
}

// inCondition chooses where the empty reference is followed: in the condition the scheduler tests,
// or in the body after a frame has passed.
Routine FollowsEmptyRef(Ref<GameObject>* ref, bool inCondition, int* reached) {
  if (inCondition) co_await WaitUntil([ref] { return (*ref)->activeSelf(); });
  co_await NextFrame();
  (*ref)->SetActive(false);
  ++*reached;
}

TEST(RoutineSchedulerTest, AnEmptyRefInTheBodyOrAWaitConditionEndsThatRoutineOnly) {
  Runtime runtime;
  LogCapture log;
  Ref<GameObject> empty;
  int reached = 0, healthy = 0;
  auto* host = runtime.scene().CreateObject("h")->AddComponent<Host>();
  RoutineHandle body = host->StartRoutine(FollowsEmptyRef(&empty, false, &reached));
  RoutineHandle condition = host->StartRoutine(FollowsEmptyRef(&empty, true, &reached));
  host->onUpdate = [&](Host&) { ++healthy; };
  runtime.Run(3, 0.1);
  EXPECT_EQ(reached, 0);
  // The host's own Update keeps running in all three frames although both of its routines failed.
  EXPECT_EQ(healthy, 3);
  EXPECT_FALSE(body.running());
  EXPECT_FALSE(condition.running());
  EXPECT_EQ(runtime.routines().count(), 0);
  EXPECT_TRUE(log.Contains(
      "MissingReference in a routine of \"h\": a reference is not set or its target is gone"));
  EXPECT_TRUE(
      log.Contains("MissingReference in the wait condition of a routine of \"h\": a "
                   "reference is not set or its target is gone"));
}

}  // namespace
