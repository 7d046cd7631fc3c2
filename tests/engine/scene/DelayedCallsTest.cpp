/*
 * Checks calls that a component schedules by method name and that the runtime makes once enough
 * scaled time has passed. The test components publish their methods with BOOST_DESCRIBE_CLASS,
 * schedule them with Invoke or InvokeRepeating, and the tests then step the frames and look at
 * what was called and logged. Failures must stay local: a bad call costs a log line, not the
 * frame.
 */
#include "engine/scene/DelayedCalls.h"

#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

class Regrow : public Component {
 public:
  std::vector<double> calls;
  void WaitInvoke() { calls.push_back(Time::time()); }
  void Stop() { CancelInvoke("WaitInvoke"); }
  // A method can be scheduled by name only if it is listed here.
  BOOST_DESCRIBE_CLASS(Regrow, (), (WaitInvoke, Stop), (), ())
};

class Plain : public Component {};

TEST(DelayedCalls, RunOnScaledTimeOnceOrRepeatingUntilCancelled) {
  Runtime runtime;
  auto* r = runtime.scene().CreateObject("Tree")->AddComponent<Regrow>();
  r->Invoke("WaitInvoke", 0.1f);
  EXPECT_TRUE(r->IsInvoking("WaitInvoke"));
  runtime.Run(4, 0.02);  // t = 0.08
  EXPECT_TRUE(r->calls.empty());
  runtime.Step(0.02);  // t = 0.1
  ASSERT_EQ(r->calls.size(), 1u);
  EXPECT_FALSE(r->IsInvoking("WaitInvoke"));

  // Time scale 0 holds the delay.
  r->calls.clear();
  // The first number is the delay to the first call, the second the period after it.
  r->InvokeRepeating("WaitInvoke", 0.05f, 0.1f);
  Time::SetTimeScale(0.0f);
  runtime.Run(10, 0.02);
  EXPECT_TRUE(r->calls.empty());
  Time::SetTimeScale(1.0f);
  runtime.Run(18, 0.02);  // 0.36 s: calls at +0.05, 0.15, 0.25, 0.35
  EXPECT_EQ(r->calls.size(), 4u);
  r->CancelInvoke();
  runtime.Run(10, 0.02);
  EXPECT_EQ(r->calls.size(), 4u);
  EXPECT_FALSE(r->IsInvoking());

  // A method called by a delayed call may cancel its siblings of this frame.
  r->calls.clear();
  // Both calls fall due in the same frame. Stop was scheduled first, so it runs first and cancels
  // WaitInvoke before its turn.
  r->Invoke("Stop", 0.02f);
  r->Invoke("WaitInvoke", 0.02f);
  runtime.Step(0.02);
  EXPECT_TRUE(r->calls.empty());
}

// Three calls give three lines: one whose target is destroyed, one naming a method Regrow does not
// have, and one on a class that describes no methods. The repeating call would have come due
// several times in these 0.4 s but is dropped after a single line.
TEST(DelayedCalls, GoneTargetsAndUnknownMethodsAreSkippedWithOneLine) {
  Runtime runtime;
  LogCapture log;
  auto* r = runtime.scene().CreateObject("Tree")->AddComponent<Regrow>();
  auto* p = runtime.scene().CreateObject("Rock")->AddComponent<Plain>();
  r->InvokeRepeating("WaitInvoke", 0.1f, 0.1f);
  r->Invoke("Grow", 0.02f);
  p->Invoke("WaitInvoke", 0.02f);
  Destroy(&r->gameObject());
  runtime.Run(20, 0.02);
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(runtime.scene().delayedCalls().size(), 0u);
  for (const auto& line : log.lines()) EXPECT_NE(line.find("skipped"), std::string::npos) << line;
}

class Broken : public Component {
 public:
  Ref<GameObject> target;
  int calls = 0;
  void Poke() {
    // Counted before the ref is followed, so calls that end at the empty ref are counted too.
    ++calls;
    target->SetActive(true);
  }
  BOOST_DESCRIBE_CLASS(Broken, (), (Poke), (), ())
};

TEST(DelayedCalls, AnEmptyRefEndsTheCallNotTheRepetitionOrTheFrame) {
  Runtime runtime;
  LogCapture log;
  auto* b = runtime.scene().CreateObject("Bell")->AddComponent<Broken>();
  b->InvokeRepeating("Poke", 0.1f, 0.1f);
  runtime.Run(10, 0.02);
  EXPECT_EQ(b->calls, 2);  // at 0.1 s and 0.2 s
  EXPECT_TRUE(b->IsInvoking("Poke"));
  EXPECT_TRUE(
      log.Contains("MissingReference in the delayed call \"Poke\" of \"Bell\": a "
                   "reference is not set or its target is gone"));
  // With the ref set, the call at 0.3 s succeeds and the log stays at the two lines of the failed
  // ones.
  b->target = runtime.scene().CreateObject("Clapper");
  runtime.Run(5, 0.02);
  EXPECT_EQ(b->calls, 3);
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
