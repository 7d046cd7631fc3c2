/*
 * Checks the number, colour, curve, rotation and layout helpers against values worked out by hand.
 * The helpers are static calls that change only the objects passed to them, so each test sets up
 * its inputs, calls and compares. The turning helpers also read the engine's delta time; their
 * tests write it directly and run no frames, which makes the share turned per call, speed times
 * delta time, a known number. Rotations are compared by the angle between them within a small
 * tolerance, but exactly where nothing may have been written.
 */
#include "game/util/Utility.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

TEST(UtilityTest, AbbreviatesOnTheShortScale) {
  struct Case {
    float number;
    const char* text;
  };
  // The input is a float, so the expected text shows the nearest float and not the literal: 5.3e9f
  // is 5299999744, and 1e12f is 999999995904, which still falls under B. 999999 is not rounded up
  // to 1M. Long results stop at 15 significant digits.
  for (const Case c :
       {Case{0, "0"}, Case{999, "999"}, Case{999.5f, "999.5"}, Case{1000, "1K"}, Case{1500, "1.5K"},
        Case{-2500, "-2.5K"}, Case{999999, "999.999K"}, Case{1000000, "1M"}, Case{2500000, "2.5M"},
        Case{1234567, "1.234567M"}, Case{16777217.0f, "16.777216M"}, Case{5.3e9f, "5.299999744B"},
        Case{1e12f, "999.999995904B"}, Case{2251799813685248.0f, "2.25179981368525QD"},
        Case{-4611686018427387904.0f, "-4.61168601842739QT"}})
    EXPECT_EQ(Utility::AbbreviateNumber(c.number), c.text) << c.number;
}

TEST(UtilityTest, AnglesRangesAndColours) {
  EXPECT_EQ(Utility::ConvertAngle(180), 180.0f);
  // 181 - 360 = -179, while 180 itself stays positive: the upper end belongs to the range.
  EXPECT_EQ(Utility::ConvertAngle(181), -179.0f);
  EXPECT_EQ(Utility::ConvertAngle(-30), -30.0f);
  EXPECT_FLOAT_EQ(Utility::Remap(5, {0, 10}, {0, 100}), 50.0f);
  // Values outside the source range are carried on and not clamped.
  EXPECT_FLOAT_EQ(Utility::Remap(15, {0, 10}, {0, 100}), 150.0f);
  // A reversed source range works too: (2 - 10) / (0 - 10) = 0.8.
  EXPECT_FLOAT_EQ(Utility::Remap(2, {10, 0}, {0, 1}), 0.8f);
  // Intensity 1 doubles the colour channels, which may then exceed 1. The given alpha of 0.3 is
  // replaced by 1.
  EXPECT_EQ(Utility::ConvertHDRColor(1, {0.5f, 0.25f, 1, 0.3f}), (engine::Color{1, 0.5f, 2, 1}));
  EXPECT_EQ(Utility::CombineColors({{0, 0, 0, 1}, {1, 1, 1, 1}}),
            (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  // Each channel is a plain average, alpha included: (0 + 1 + 0.5) / 3 = 0.5. A colour with alpha
  // 0 still counts in full.
  EXPECT_EQ(Utility::CombineColors({{1, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, 1, 0.5f}}),
            (engine::Color{1.0f / 3, 1.0f / 3, 1.0f / 3, 0.5f}));
}

// The runtime must be declared first, because `end` is created in its scene.
struct CurveScene {
  engine::Runtime runtime;
  engine::Transform& end = runtime.scene().CreateObject("End")->transform();
};

TEST(UtilityTest, CurvesRunFromTheStartToTheEndInSmoothPointsSegments) {
  const auto line = Utility::CalculateLinearCurve({0, 0, 0}, engine::Vec3{10, 0, 0}, 5);
  // Five segments need six points, here 10 / 5 = 2 apart.
  ASSERT_EQ(line.size(), 6u);
  for (size_t i = 0; i < line.size(); ++i) EXPECT_EQ(line[i], engine::Vec3(2.0f * i, 0, 0));
  EXPECT_TRUE(Utility::CalculateLinearCurve({0, 0, 0}, engine::Vec3{1, 0, 0}, -1).empty());

  CurveScene s;
  s.end.SetPosition({8, 0, 10});
  const auto toTransform = Utility::CalculateLinearCurve({0, 0, 0}, s.end, 2);
  EXPECT_EQ(toTransform[1], engine::Vec3(4, 0, 5));

  // Quadratic: control point (0, 5, 5); halfway is 1/4 start + 1/2 mid + 1/4 end.
  const auto arc = Utility::CalculateBeziarCurve({4, 0, 0}, s.end, 4, 5);
  ASSERT_EQ(arc.size(), 5u);
  EXPECT_EQ(arc.front(), engine::Vec3(4, 0, 0));
  EXPECT_EQ(arc.back(), engine::Vec3(8, 0, 10));
  // Worked out: x = 4/4 + 8/4 = 3, y = 5/2 = 2.5, z = 5/2 + 10/4 = 5.
  EXPECT_NEAR(glm::distance(arc[2], engine::Vec3(3, 2.5f, 5)), 0.0f, 1e-5f);

  // Cubic: controls (0, 5, 0) and (0, 5, 10); halfway 1/8, 3/8, 3/8, 1/8.
  const auto cubic = Utility::CalculateCubicBeziarCurve({4, 0, 0}, s.end, 2, 5);
  ASSERT_EQ(cubic.size(), 3u);
  EXPECT_EQ(cubic.front(), engine::Vec3(4, 0, 0));
  // Worked out: x = 4/8 + 8/8 = 1.5, y = 2 * 3/8 * 5 = 3.75, z = 3/8 * 10 + 10/8 = 5.
  EXPECT_NEAR(glm::distance(cubic[1], engine::Vec3(1.5f, 3.75f, 5)), 0.0f, 1e-5f);
  EXPECT_EQ(cubic.back(), engine::Vec3(8, 0, 10));
}

struct TurnScene {
  engine::Runtime runtime;
  engine::Transform& t = runtime.scene().CreateObject("Turner")->transform();
  engine::Transform& target = runtime.scene().CreateObject("Target")->transform();
  // Set in the body, after the runtime has been constructed, and kept for the whole test because
  // no frame runs.
  explicit TurnScene(float dt = 0.5f) { engine::Time::state().deltaTime = dt; }
};

float Off(const engine::Quat& a, const engine::Quat& b) {
  return engine::Angle(a, b);
}

TEST(UtilityTest, LookAtEasesTowardTheTargetSeenWithoutOneAxis) {
  TurnScene s(0.1f);  // speed 5: half the way
  s.target.SetPosition({10, 10, 0});
  Utility::LookAt(s.t, s.target, {0, 0, 0}, 5, Utility::Axis::Y);
  // Without Y the target lies at (10, 0, 0), a turn of 90 degrees; half of it is 45.
  EXPECT_NEAR(Off(s.t.rotation(), engine::Euler(0, 45, 0)), 0.0f, 1e-3f);

  // The offset is applied in the look frame: looking right, pitched down 30.
  s.t.SetRotation(engine::kIdentity);
  // Speed 10 times 0.1 s makes a full share, so a single call arrives.
  Utility::LookAt(s.t, s.target, {30, 0, 0}, 10, Utility::Axis::Y);
  EXPECT_NEAR(Off(s.t.rotation(), engine::Euler(30, 90, 0)), 0.0f, 1e-3f);

  // On the transform's own place, or straight above with Y dropped: untouched.
  const engine::Quat before = s.t.rotation();
  // Both places leave a direction of zero length, which gives no rotation to turn to.
  s.target.SetPosition({0, 0, 0});
  Utility::LookAt(s.t, s.target, {0, 0, 0}, 10, Utility::Axis::Y);
  s.target.SetPosition({0, 7, 0});
  Utility::LookAt(s.t, s.target, {0, 0, 0}, 10, Utility::Axis::Y);
  EXPECT_EQ(s.t.rotation(), before);

  // The point variant with axis X drops x: the target ahead and above.
  s.t.SetRotation(engine::kIdentity);
  Utility::LookAt(s.t, engine::Vec3{5, 10, 10}, 10, Utility::Axis::X);
  EXPECT_NEAR(Off(s.t.rotation(), engine::LookRotation({0, 10, 10})), 0.0f, 1e-3f);
  // This overload takes the goal rotation itself instead of a place to look at.
  Utility::LookAt(s.t, engine::Euler(0, 180, 0), 10);
  EXPECT_NEAR(Off(s.t.rotation(), engine::Euler(0, 180, 0)), 0.0f, 1e-3f);
}

TEST(UtilityTest, FollowRotationEasesTowardTheTargetsTurnedRotation) {
  TurnScene s(0.1f);
  s.target.SetRotation(engine::Euler(0, 90, 0));
  // The offset is applied after the target's rotation, so it turns about the target's own axes.
  // The share is again 0.1 * 5 = 0.5.
  Utility::FollowRotation(s.t, s.target, {0, 0, 10}, 5);
  EXPECT_NEAR(
      Off(s.t.rotation(), engine::Slerp(engine::kIdentity,
                                        engine::Euler(0, 90, 0) * engine::Euler(0, 0, 10), 0.5f)),
      0.0f, 1e-3f);
}

TEST(UtilityTest, ObjectRotatorSpinsOneAxisWrappedAt360) {
  TurnScene s(0.5f);
  s.t.SetLocalEulerAngles({10, 350, 20});
  Utility::ObjectRotator(s.t, 90, Utility::Axis::Y);  // 395 wraps to 35
  EXPECT_NEAR(Off(s.t.localRotation(), engine::Euler(10, 35, 20)), 0.0f, 1e-3f);

  // With an offset the two other angles come from it, and the spinning one adds it.
  s.t.SetLocalEulerAngles({0, 350, 0});
  Utility::ObjectRotator(s.t, 90, Utility::Axis::Y, {30, 5, 0});
  // X and Z are replaced by the offset's 30 and 0; Y is 35 as above plus 5.
  EXPECT_NEAR(Off(s.t.localRotation(), engine::Euler(30, 40, 0)), 0.0f, 1e-3f);
  // Z spins without its offset.
  s.t.SetLocalEulerAngles({0, 0, 10});
  Utility::ObjectRotator(s.t, 20, Utility::Axis::Z, {1, 2, 50});
  // Z is 10 + 20 * 0.5 = 20, and the 50 is left out.
  EXPECT_NEAR(Off(s.t.localRotation(), engine::Euler(1, 2, 20)), 0.0f, 1e-3f);
}

TEST(UtilityTest, AtTimeScaleZeroTheTurnsStandStillButTheOffsetStillWrites) {
  TurnScene s(0.0f);
  s.target.SetPosition({10, 0, 0});
  s.t.SetLocalEulerAngles({0, 20, 0});
  const engine::Quat before = s.t.rotation();
  Utility::LookAt(s.t, s.target, {0, 0, 0}, 10, Utility::Axis::Y);
  Utility::LookAt(s.t, engine::Vec3{0, 0, -5}, 10, Utility::Axis::Y);
  Utility::FollowRotation(s.t, s.target, {0, 0, 0}, 10);
  Utility::ObjectRotator(s.t, 90, Utility::Axis::Y);
  EXPECT_NEAR(Off(s.t.rotation(), before), 0.0f, 1e-3f);
  // No time passes, so Y keeps its 20, yet X is overwritten with the offset's 15.
  Utility::ObjectRotator(s.t, 90, Utility::Axis::Y, {15, 0, 0});
  EXPECT_NEAR(Off(s.t.localRotation(), engine::Euler(15, 20, 0)), 0.0f, 1e-3f);
}

TEST(UtilityTest, EdgeMarkerSitsAtTheEndOfTheFill) {
  engine::Runtime runtime;
  auto* bar = runtime.scene().CreateObject("Bar")->AddComponent<engine::RectTransform>();
  bar->sizeDelta = {400, 40};
  auto* edge = runtime.scene().CreateObject("Edge")->AddComponent<engine::RectTransform>();
  edge->anchoredPosition = {7, 9};
  Utility::FollowAnchoredPosition(*edge, 0.25f, *bar, 10, Utility::Axis::X);
  // A quarter of the width 400 is 100, less the inset of 10. The other coordinate is kept.
  EXPECT_EQ(edge->anchoredPosition, engine::Vec2(90, 9));
  Utility::FollowAnchoredPosition(*edge, 0.5f, *bar, 5, Utility::Axis::Y);
  // Half of the height 40 is 20, less 5.
  EXPECT_EQ(edge->anchoredPosition, engine::Vec2(90, 15));
  // An anchored position has no third coordinate, so nothing is written.
  Utility::FollowAnchoredPosition(*edge, 1, *bar, 0, Utility::Axis::Z);
  EXPECT_EQ(edge->anchoredPosition, engine::Vec2(90, 15));
}

}  // namespace
