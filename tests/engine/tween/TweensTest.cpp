/*
 * Checks the ready-made tweens on transforms and colours: moves, turns, scales, shakes and chained
 * colour fades. Targets are set up through the scene, tweens are started, and the runtime is
 * stepped until a known moment, where the pose is compared with a value worked out by hand. Tweens
 * on a transform can be ended together through KillAll, which works per target.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Stands in for a label's colour: driven through the Color getter and setter.
class Tint : public Component {
 public:
  engine::Color color{1, 1, 1, 1};
};

Tween TintTo(Tint& tint, engine::Color to, float duration) {
  Tint* t = &tint;
  return tween::To([t] { return t->color; }, [t](engine::Color c) { t->color = c; }, to, duration,
                   tint.anchor());
}

// Compares by the angle between the rotations in degrees, not by components, so small rounding
// differences in the quaternions do not matter.
bool SameRotation(const Quat& a, const Quat& b, float degrees = 0.01f) {
  return Angle(a, b) <= degrees;
}

// The order of the members matters: the object comes from the runtime's scene, and the reference
// is bound to that object's transform.
struct Fixture {
  Runtime runtime;
  GameObject* object = runtime.scene().CreateObject("o");
  Transform& t = object->transform();
};

TEST(TweensTest, AColourTweenChainedToAFadeEndsFullyTransparentAtPointEightSeconds) {
  Fixture f;
  auto* tint = f.object->AddComponent<Tint>();
  const engine::Color green{0, 1, 0, 1}, clear{0, 0, 0, 0};
  TintTo(*tint, green, 0.5f).OnComplete([tint, clear] { TintTo(*tint, clear, 0.3f); });
  f.runtime.Run(30, 1.0 / 60.0);
  EXPECT_EQ(tint->color, green);
  // The first tween completed in frame 30, so the fade made in its callback starts in frame 31.
  // Seventeen of its 18 frames leave some alpha.
  f.runtime.Run(17, 1.0 / 60.0);
  EXPECT_GT(tint->color.a, 0.0f);
  f.runtime.Step(1.0 / 60.0);  // 48 frames: 0.8 s
  EXPECT_EQ(tint->color, clear);
  EXPECT_EQ(f.runtime.tweens().count(), 0);
}

TEST(TweensTest, AFadingShakeEndsOnItsStartRotation) {
  Fixture f;
  const Quat start = Euler(10, 20, 30);
  f.t.SetLocalRotation(start);
  bool done = false;
  tween::ShakeRotation(f.t, 0.5f, Vec3(90, 90, 90), 10, 90).OnComplete([&] { done = true; });
  float largest = 0.0f;
  // 29 of the 30 frames that make up 0.5 s. The largest swing is kept over all of them because a
  // single frame may catch the shake close to its start.
  for (int i = 0; i < 29; ++i) {
    f.runtime.Step(1.0 / 60.0);
    largest = std::max(largest, Angle(f.t.localRotation(), start));
  }
  EXPECT_GT(largest, 20.0f);  // it did shake
  EXPECT_FALSE(done);
  f.runtime.Step(1.0 / 60.0);
  EXPECT_TRUE(done);
  EXPECT_TRUE(SameRotation(f.t.localRotation(), start, 1e-3f));
}

TEST(TweensTest, AShakeStartsFromWhereAnEarlierZeroDurationRotationPutIt) {
  // Upright at once, then a shake made in the same frame: the shake must start upright.
  Fixture f;
  // The tilt tells the two possible starts apart: a shake that read its start when it was made
  // would end back at 45 degrees instead of upright.
  f.t.SetLocalEulerAngles({0, 0, 45});
  tween::Rotate(f.t, vec3::zero, 0.0f);
  tween::ShakeRotation(f.t, 0.5f, 90.0f, 10, 90, true);
  f.runtime.Run(30, 1.0 / 60.0);
  EXPECT_TRUE(SameRotation(f.t.rotation(), kIdentity, 1e-3f));
}

TEST(TweensTest, ANonFadingShakeOnlyMovesTheAxesWithStrength) {
  Fixture f;
  tween::ShakeRotation(f.t, 0.5f, Vec3(0, 0, 30), 10, 90, false);
  for (int i = 0; i < 30; ++i) {
    f.runtime.Step(1.0 / 60.0);
    const Vec3 e = f.t.localEulerAngles();
    // Euler angles can come back just below 360 for a small negative turn, so the smaller of e and
    // 360 - e is the distance from zero: 350 counts as 10.
    EXPECT_NEAR(std::min(e.x, 360.0f - e.x), 0.0f, 1e-3f);
    EXPECT_NEAR(std::min(e.y, 360.0f - e.y), 0.0f, 1e-3f);
    EXPECT_LE(std::min(e.z, 360.0f - e.z), 30.001f);
  }
}

TEST(TweensTest, AnEndlessIncrementalTurnAddsItsAngleEachLoop) {
  Fixture f;
  f.t.SetEulerAngles({0, 10, 0});
  Tween spin = tween::RotateWorldAxisAdd(f.t, {0, 200, 0}, 1.0f)
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, LoopType::Incremental);
  f.runtime.Run(5, 0.1);
  EXPECT_NEAR(f.t.eulerAngles().y, 110.0f, 1e-2f);  // the whole angle, not the short way
  // Checked at whole seconds, 200 degrees apart and wrapped at 360: 10 + 200 = 210, then 410 reads
  // as 50, 610 as 250 and 810 as 90.
  for (float expected : {210.0f, 50.0f, 250.0f, 90.0f}) {
    f.runtime.Run(5, 0.1);
    EXPECT_NEAR(f.t.eulerAngles().y, expected, 1e-2f);
    f.runtime.Run(5, 0.1);
  }
  EXPECT_TRUE(spin.active());
}

TEST(TweensTest, RotatingToEulerAnglesGoesTheShortWay) {
  Fixture f;
  f.t.SetEulerAngles({0, 350, 0});
  tween::Rotate(f.t, {0, 30, 0}, 1.0f).SetEase(Ease::Linear);
  f.runtime.Run(5, 0.1);
  // From 350 to 30 is 40 degrees through 360, so half way is 370, read as 10. The long way back
  // would pass 190 here.
  EXPECT_NEAR(f.t.eulerAngles().y, 10.0f, 1e-2f);
  f.runtime.Run(5, 0.1);
  EXPECT_NEAR(f.t.eulerAngles().y, 30.0f, 1e-2f);
}

TEST(TweensTest, WorldAndLocalTargetsUnderAMovedParent) {
  Fixture f;
  GameObject* child = f.runtime.scene().CreateObject("c", &f.t);
  Transform& c = child->transform();
  // The parent is moved, turned and scaled so that world and local values differ; a tween that
  // mixed up the two spaces would miss its target.
  f.t.SetPosition({10, 0, 0});
  f.t.SetRotation(Euler(0, 90, 0));
  f.t.SetLocalScale({2, 2, 2});
  tween::Move(c, {0, 5, 0}, 0.5f);
  tween::LocalRotate(c, {0, 0, 90}, 0.5f);
  tween::Scale(c, {3, 3, 3}, 0.5f);
  f.runtime.Run(5, 0.1);
  EXPECT_TRUE(Approximately(c.position(), Vec3(0, 5, 0)));
  EXPECT_TRUE(SameRotation(c.localRotation(), Euler(0, 0, 90)));
  EXPECT_EQ(c.localScale(), Vec3(3, 3, 3));
  tween::LocalMove(c, {1, 0, 0}, 0.5f);
  // A world target of no rotation means the child's local rotation has to end up cancelling the
  // parent's 90 degrees.
  tween::Rotate(c, {0, 0, 0}, 0.5f);
  f.runtime.Run(5, 0.1);
  EXPECT_EQ(c.localPosition(), Vec3(1, 0, 0));
  EXPECT_TRUE(SameRotation(c.rotation(), kIdentity));
}

TEST(TweensTest, KillAllStopsOnlyThatTargetsTweens) {
  Fixture f;
  Transform& other = f.runtime.scene().CreateObject("other")->transform();
  Tween a = tween::Move(f.t, {5, 0, 0}, 1.0f);
  Tween b = tween::Scale(f.t, {2, 2, 2}, 1.0f);
  Tween c = tween::Move(other, {5, 0, 0}, 1.0f);
  f.runtime.Run(5, 0.1);
  EXPECT_EQ(tween::KillAll(f.t), 2);
  EXPECT_FALSE(a.active());
  EXPECT_FALSE(b.active());
  EXPECT_TRUE(c.active());
  // With true the tween is completed rather than stopped half way, which puts the target on its
  // end position without another step.
  EXPECT_EQ(tween::KillAll(other, true), 1);
  EXPECT_EQ(other.position(), Vec3(5, 0, 0));
}

TEST(TweensTest, BadDurationsAreRefusedWithALogLine) {
  Fixture f;
  LogCapture log;
  tween::Move(f.t, {1, 0, 0}, -1.0f);
  EXPECT_TRUE(log.Contains("Tween duration -1.000000 is not a number of seconds >= 0; 0 used"));
  // The refused duration is replaced by 0, so the tween still exists and reaches its end in a
  // single step.
  f.runtime.Step(0.1);
  EXPECT_EQ(f.t.position(), Vec3(1, 0, 0));
  // An empty getter leaves nothing to read a start from; the result is an inactive handle, not a
  // running tween.
  Tween none = tween::To(
      std::function<float()>{}, [](float) {}, 1.0f, 1.0f);
  EXPECT_FALSE(none.active());
}

}  // namespace
