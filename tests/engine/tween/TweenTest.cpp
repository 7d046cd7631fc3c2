/*
 * Steps a whole Runtime by fixed time steps and checks how value tweens advance, loop, finish, get
 * killed and fail. A tween made through TweenDial reads and writes a component's float in the
 * frame's tween phase, which runs after Update and before LateUpdate, so LateUpdate can record
 * what the frame ended up with. Step counts are picked so that tween time lands on a known
 * fraction of the duration.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

// A value with an owner, driven by getter and setter tweens.
class Dial : public Component {
 public:
  float value = 0.0f;
  // Gains one entry per frame that reaches LateUpdate, so an index stands for a frame and the size
  // tells how many frames got that far.
  std::vector<float> seenInLateUpdate;
  std::function<void(Dial&)> onUpdate, onLateUpdate;
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override {
    seenInLateUpdate.push_back(value);
    if (onLateUpdate) onLateUpdate(*this);
  }
};

// The lambdas hold a raw pointer to the dial. The anchor passed last ties the tween to the dial's
// owner, which is what lets a destroyed dial drop it.
Tween TweenDial(Dial& dial, float to, float duration) {
  Dial* d = &dial;
  return tween::To([d] { return d->value; }, [d](float v) { d->value = v; }, to, duration,
                   dial.anchor());
}

// The runtime has to be declared first: members are built in order, and the dial's initialiser
// already asks it for the scene.
struct Fixture {
  Runtime runtime;
  Dial* dial = runtime.scene().CreateObject("d")->AddComponent<Dial>();
};

TEST(TweenTest, RunsOnScaledTimeWithTheDefaultOutQuad) {
  Fixture f;
  TweenDial(*f.dial, 10.0f, 1.0f);
  // Half a second in, OutQuad gives 1 - (1 - 0.5)^2 = 0.75 of the way to 10.
  f.runtime.Run(5, 0.1);
  EXPECT_NEAR(f.dial->value, 7.5f, 1e-4f);  // OutQuad at half way
  f.runtime.time().timeScale = 0.0f;
  // At time scale 0 these frames add no tween time, so half a second is still left for the last
  // five steps.
  f.runtime.Run(50, 0.1);
  EXPECT_NEAR(f.dial->value, 7.5f, 1e-4f);
  f.runtime.time().timeScale = 1.0f;
  f.runtime.Run(5, 0.1);
  EXPECT_EQ(f.dial->value, 10.0f);
  EXPECT_EQ(f.runtime.tweens().count(), 0);
}

TEST(TweenTest, ZeroDurationTakesItsEndValueAtTheNextTweenUpdate) {
  Fixture f;
  // Made in Update: set in the same frame's tween phase, seen by LateUpdate.
  f.dial->onUpdate = [](Dial& d) {
    if (Time::frameCount() == 2) TweenDial(d, 1.0f, 0.0f);
  };
  // Made in LateUpdate: waits for the next frame's tween phase.
  f.dial->onLateUpdate = [](Dial& d) {
    if (Time::frameCount() == 4) TweenDial(d, 2.0f, 0.0f);
  };
  f.runtime.Run(6, 0.1);
  // The entries are frames 1 to 6. The 1 shows up in frame 2, where its tween was made, but the 2
  // only in frame 5, because frame 4 had passed its tween phase by LateUpdate.
  EXPECT_EQ(f.dial->seenInLateUpdate, (std::vector<float>{0, 1, 1, 1, 2, 2}));
}

TEST(TweenTest, DelayHoldsTheValueAndTheStartIsReadWhenItEnds) {
  Fixture f;
  TweenDial(*f.dial, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  f.runtime.Run(3, 0.1);
  f.dial->value = 4.0f;  // changed during the delay: the tween starts from here
  f.runtime.Run(2, 0.1);
  EXPECT_FLOAT_EQ(f.dial->value, 4.0f);
  f.runtime.Run(5, 0.1);
  // Half way from the changed start: 4 + (10 - 4) * 0.5 = 7. A start read when the tween was made
  // would give 5.
  EXPECT_NEAR(f.dial->value, 7.0f, 1e-4f);
  f.runtime.Run(5, 0.1);
  EXPECT_EQ(f.dial->value, 10.0f);
}

struct LoopCase {
  int loops;
  LoopType type;
  double seconds;
  float expected;
};

class TweenLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoopTest, LoopsByKind) {
  const LoopCase c = GetParam();
  Fixture f;
  f.dial->value = 1.0f;
  int completions = 0;
  Tween t = TweenDial(*f.dial, 3.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  t.OnComplete([&] { ++completions; });
  // Adding 0.5 rounds to the nearest step count, so a product just under a whole number does not
  // lose a frame to truncation.
  f.runtime.Run(static_cast<int>(c.seconds * 10.0 + 0.5), 0.1);
  EXPECT_NEAR(f.dial->value, c.expected, 1e-4f);
  // True once the last loop is over by the sampled time, not merely when the loop count is finite.
  // The max makes 0 loops count as one.
  const bool finite = c.loops >= 0 && c.seconds >= std::max(c.loops, 1);
  EXPECT_EQ(completions, finite ? 1 : 0);
  EXPECT_EQ(t.active(), !finite);
}

std::string LoopName(const ::testing::TestParamInfo<LoopCase>& info) {
  const LoopCase& c = info.param;
  static const char* const kTypes[] = {"Restart", "Yoyo", "Incremental"};
  return std::string(kTypes[static_cast<int>(c.type)]) + "_" +
         (c.loops < 0 ? std::string("endless") : std::to_string(c.loops) + "_loops") + "_at_" +
         testsupport::NumberName(c.seconds) + "s";
}

// The dial goes from 1 to 3 in a second. Incremental moves the start up by 2 per loop, so 10.5 s
// gives 1 + 10 * 2 + 1 = 22; Yoyo at 1.2 s is 0.2 s into its return, 3 - 0.4 = 2.6.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenLoopTest,
    ::testing::Values(LoopCase{3, LoopType::Restart, 1.5, 2.0f},
                      LoopCase{3, LoopType::Restart, 3.0, 3.0f},
                      LoopCase{0, LoopType::Restart, 1.0, 3.0f},  // 0 plays once
                      LoopCase{2, LoopType::Yoyo, 1.5, 2.0f},
                      LoopCase{2, LoopType::Yoyo, 1.2, 2.6f},  // on the way back
                      LoopCase{2, LoopType::Yoyo, 2.0, 1.0f},  // ends where it began
                      LoopCase{3, LoopType::Incremental, 2.5, 6.0f},
                      LoopCase{3, LoopType::Incremental, 3.0, 7.0f},
                      LoopCase{-1, LoopType::Restart, 10.5, 2.0f},
                      LoopCase{-1, LoopType::Incremental, 10.5, 22.0f}),
    LoopName);

TEST(TweenTest, KillStopsWhereItIsOrCompletes) {
  Fixture f;
  int calls = 0;
  Tween t = TweenDial(*f.dial, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
  f.runtime.Run(5, 0.1);
  t.Kill();
  f.runtime.Run(10, 0.1);
  EXPECT_NEAR(f.dial->value, 5.0f, 1e-4f);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(t.active());

  Tween u =
      TweenDial(*f.dial, 20.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++calls; });
  f.runtime.Run(2, 0.1);
  u.Kill(true);
  EXPECT_EQ(f.dial->value, 5.0f);  // a yoyo ends on its start
  EXPECT_EQ(calls, 1);
  u.Kill(true);  // a dead tween stays dead
  u.SetDelay(1.0f).SetEase(Ease::InBack);
  EXPECT_EQ(calls, 1);
  Tween empty;
  empty.SetEase(Ease::Linear).Kill(true);
  EXPECT_FALSE(empty.active());
}

TEST(TweenTest, ADestroyedTargetDropsTheTweenSilently) {
  Fixture f;
  int calls = 0;
  Tween t = TweenDial(*f.dial, 10.0f, 0.5f).OnComplete([&] { ++calls; });
  // Due in the frame of the Destroy, after it: an object being destroyed is gone already.
  Tween z = tween::Scale(f.dial->transform(), vec3::zero, 0.0f).SetDelay(0.3f).OnComplete([&] {
    ++calls;
  });
  // Two steps leave both tweens unfinished; the third, after the Destroy, is the one in which the
  // 0.3 s delay runs out.
  f.runtime.Run(2, 0.1);
  Destroy(&f.dial->gameObject());
  f.runtime.Step(0.1);  // swept at the end of this frame
  EXPECT_FALSE(t.active());
  f.runtime.Run(10, 0.1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(f.runtime.tweens().count(), 0);
  t.Kill(true);
  EXPECT_EQ(calls, 0);
}

TEST(TweenTest, ATweenMadeInACompletionCallbackStartsNextFrame) {
  Fixture f;
  std::vector<int> frames;
  TweenDial(*f.dial, 1.0f, 0.2f).OnComplete([&] {
    frames.push_back(Time::frameCount());
    TweenDial(*f.dial, 0.0f, 0.0f).OnComplete([&] { frames.push_back(Time::frameCount()); });
  });
  f.runtime.Run(5, 0.1);
  // The 0.2 s tween completes in frame 2. The zero-duration one made in its callback is not picked
  // up by the tween pass still running, so it ends in frame 3.
  EXPECT_EQ(frames, (std::vector<int>{2, 3}));
}

TEST(TweenTest, ACallbackOrSetterThatFollowsAnEmptyRefEndsOnlyItself) {
  Fixture f;
  LogCapture log;
  Ref<GameObject> empty;
  int laterCallbacks = 0;
  TweenDial(*f.dial, 1.0f, 0.1f).OnComplete([&] { empty->SetActive(false); });
  TweenDial(*f.dial, 2.0f, 0.1f).OnComplete([&] { ++laterCallbacks; });
  // A setter that follows the empty Ref ends its tween instead of failing every frame.
  tween::To([] { return 0.0f; }, [&](float) { empty->SetActive(false); }, 1.0f, 1.0f,
            f.dial->anchor());
  f.runtime.Run(3, 0.05);
  EXPECT_EQ(laterCallbacks, 1);
  EXPECT_EQ(f.dial->seenInLateUpdate.size(), 3u);  // the frames went on to LateUpdate
  EXPECT_EQ(f.runtime.tweens().count(), 0);
  EXPECT_TRUE(log.Contains(
      "MissingReference in a tween's OnComplete callback: a reference is not set or its target "
      "is gone"));
  // One line for the callback and one for the setter: the setter's tween, a second long, ended at
  // its first failure instead of logging again.
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
