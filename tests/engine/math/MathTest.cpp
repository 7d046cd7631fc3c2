/*
 * Pins the conventions of the math helpers: which way Euler angles turn, the range angles come
 * back in, which interpolations clamp, when a ray hits a plane and what bounds random draws keep.
 * Computed rotations are usually compared by the vectors they turn or by the angle between them,
 * because q and -q are the same rotation and different Euler triples can describe it. The random
 * engines have fixed seeds, so a failing input comes up again on the next run.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/random/Random.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol) << "x";
  EXPECT_NEAR(a.y, b.y, tol) << "y";
  EXPECT_NEAR(a.z, b.z, tol) << "z";
}

TEST(MathTest, EulerTurnsTheAxesTheGameExpects) {
  ExpectNear(Euler(0, 90, 0) * vec3::forward, {1, 0, 0});
  ExpectNear(Euler(90, 0, 0) * vec3::forward, {0, -1, 0});  // pitch down
  ExpectNear(Euler(0, 0, 90) * vec3::right, {0, 1, 0});
  // z first, then x, then y.
  ExpectNear(Euler(90, 90, 0) * vec3::up, Euler(0, 90, 0) * (Euler(90, 0, 0) * vec3::up));
  // Three different non-zero angles tell the orders apart; with z at 0, as above, a misplaced z
  // turn would go unnoticed.
  ExpectNear(Euler(30, 40, 50) * vec3::up,
             Euler(0, 40, 0) * (Euler(30, 0, 0) * (Euler(0, 0, 50) * vec3::up)));
}

TEST(MathTest, EulerAnglesRoundTripIntoZeroTo360) {
  // A pitch of 270 points straight up, where yaw and roll turn about the same axis, so the angles
  // that come back may differ from those put in. 89.9 comes close to the opposite pole.
  const Vec3 cases[] = {{10, 20, 30},  {350, 0, 0}, {0, 359.5f, 0}, {45, 200, 300},
                        {89.9f, 0, 0}, {0, 0, 0},   {270, 90, 0}};
  for (const Vec3& e : cases) {
    const Vec3 back = EulerAngles(Euler(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // Same rotation, whichever angles came back.
    EXPECT_LT(Angle(Euler(back), Euler(e)), 0.05f) << e.x << "," << e.y << "," << e.z;
  }
  // Away from the poles the angles themselves can be compared: negative ones come back with 360
  // added, -10 as 350.
  ExpectNear(EulerAngles(Euler(-10, -20, -30)), {350, 340, 330}, 1e-3f);
  ExpectNear(EulerAngles(Euler(10, 20, 30)), {10, 20, 30}, 1e-3f);
}

TEST(MathTest, LookRotationFacesTheDirectionWithWorldUp) {
  ExpectNear(LookRotation({1, 0, 0}) * vec3::forward, {1, 0, 0});
  ExpectNear(LookRotation({1, 0, 0}) * vec3::up, {0, 1, 0});
  const Vec3 d = glm::normalize(Vec3{1, 1, 1});
  ExpectNear(LookRotation(d) * vec3::forward, d);
  EXPECT_NEAR((LookRotation(d) * vec3::right).y, 0.0f, 1e-5f);  // no roll
  EXPECT_EQ(LookRotation(vec3::zero), kIdentity);
  // World up is parallel to this direction and fixes no sideways axis, so only forward is checked.
  ExpectNear(LookRotation(vec3::up) * vec3::forward, vec3::up);  // straight up still works
}

// Every direction, the awkward ones included (straight back, nearly vertical,
// tiny, huge): forward lands on the direction, no roll, and the same rotation
// as a basis built from world up gives.
TEST(MathTest, LookRotationWithWorldUpMatchesTheBasis) {
  std::vector<Vec3> directions = {{0, 0, -1},    {1e-9f, 0, -1},   {-1e-9f, 0, -1},
                                  {0, 0, 1},     {1e-3f, 1, 0},    {0, -1, 1e-3f},
                                  {2e-5f, 0, 0}, {3e4f, 1, -2e4f}, {3e15f, 1, -2e15f},
                                  {-1, 0, 0},    {0.3f, -0.2f, -5}};
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> any(-10.0f, 10.0f);
  for (int i = 0; i < 2000; ++i) directions.push_back({any(rng), any(rng), any(rng)});
  EXPECT_EQ(LookRotation({1e-20f, 0, 0}), kIdentity);  // near zero counts as zero
  // 5e-6 counts as zero while 2e-5, in the list above, must still give a direction, so the cutoff
  // lies between these lengths.
  EXPECT_EQ(LookRotation({5e-6f, 0, 0}), kIdentity);
  for (const Vec3& d : directions) {
    const Quat q = LookRotation(d);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f) << d.x << " " << d.y << " " << d.z;
    // The longest direction, about 3.6e15, has a squared length near 1.3e31, which a float still
    // holds, so this normalize stays finite.
    const Vec3 f = glm::normalize(d);
    // The cross product with up is horizontal, which is what no roll means. The listed
    // near-vertical directions keep a sideways part of 1e-3 so that there is a length to
    // normalize.
    const Vec3 r = glm::normalize(glm::cross(vec3::up, f));
    const Quat basis = glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
    EXPECT_LT(Angle(q, basis), 0.01f) << d.x << " " << d.y << " " << d.z;
    EXPECT_LT(glm::length(q * vec3::forward - f), 1e-5f) << d.x << " " << d.y << " " << d.z;
    EXPECT_NEAR((q * vec3::right).y, 0.0f, 1e-5f);
  }
}

TEST(MathTest, LerpsClampTheirFractionUnlessUnclamped) {
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  const Quat a = Euler(0, 0, 0);
  const Quat b = Euler(0, 90, 0);
  EXPECT_LT(Angle(Slerp(a, b, 2.0f), b), 0.01f);
  EXPECT_LT(Angle(Slerp(a, b, 0.5f), Euler(0, 45, 0)), 0.01f);
  // Unclamped, the turn goes on past b: 1.5 times 90 is 135 degrees.
  EXPECT_LT(Angle(SlerpUnclamped(a, b, 1.5f), Euler(0, 135, 0)), 0.05f);
}

TEST(MathTest, LerpAngleTakesTheShortWay) {
  // The difference 10 - 350 = -340 wraps to +20, and half of it is added to 350. The sum is not
  // wrapped again, hence 360 and not 0.
  EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
  // 1080 is three full turns, so the remaining difference is 90.
  EXPECT_FLOAT_EQ(DeltaAngle(1080.0f, 90.0f), 90.0f);
}

TEST(MathTest, MoveTowardsNeverPassesTheTarget) {
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
  // Only 0.1 is left, less than the step of 0.3, so the result lands on the target instead of 1.2.
  EXPECT_FLOAT_EQ(MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, -1.0f, 0.3f), -0.3f);
  ExpectNear(MoveTowards(Vec3{0, 0, 0}, Vec3{0, 0, 1}, 5.0f), {0, 0, 1});
  ExpectNear(MoveTowards(Vec3{0, 0, 0}, Vec3{0, 0, 10}, 2.0f), {0, 0, 2});
}

TEST(MathTest, SmoothDampApproachesWithoutOvershoot) {
  float v = 0.0f;
  float x = 0.0f;
  float previous = 0.0f;
  for (int i = 0; i < 200; ++i) {
    // The same v goes into each call to carry the speed between frames; resetting it would restart
    // the motion every time. 200 frames are 3.3 s, about eleven times the smoothing time of 0.3.
    x = SmoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
    EXPECT_LE(x, 10.0f);
    EXPECT_GE(x, previous);
    previous = x;
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(MathTest, ApproximateVectorEqualityUsesSquaredDistance) {
  // The squared distances are about 8e-11 here and 1e-8 below, so the limit lies between them.
  EXPECT_TRUE(Approximately(Vec3{1, 2, 3}, Vec3{1, 2, 3.000009f}));
  EXPECT_FALSE(Approximately(Vec3{1, 2, 3}, Vec3{1, 2, 3.0001f}));
}

TEST(MathTest, PlaneRaycastHitsInFrontOnly) {
  const Plane ground(vec3::up, vec3::zero);
  float enter = 0.0f;
  EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -1, 0}), enter));
  EXPECT_FLOAT_EQ(enter, 10.0f);
  EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
  // A plane behind the origin is a miss, yet enter is still written, as a negative distance.
  EXPECT_LT(enter, 0.0f);
  EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
  const Ray slanted({0, 4, 0}, {1, -1, 0});
  ASSERT_TRUE(ground.Raycast(slanted, enter));
  // Going through GetPoint keeps the check independent of the direction's length: the ray falls 4
  // while moving 4 along x.
  ExpectNear(slanted.GetPoint(enter), {4, 0, 0});
}

TEST(RandomTest, RangesAndSeeding) {
  Random a(42);
  Random b(42);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    // The integer range leaves out its upper bound, giving 3, 4 or 5, while the float range below
    // may return its own.
    const int v = a.Range(3, 6);
    EXPECT_EQ(v, b.Range(3, 6));
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 6);
    sawMin |= v == 3;
    const float f = a.Range(-1.0f, 1.0f);
    // b has to draw as often as a, or the two sequences drift apart and the next integer
    // comparison fails.
    b.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    EXPECT_NEAR(glm::length(a.OnUnitSphere()), 1.0f, 1e-5f);
    b.OnUnitSphere();
  }
  EXPECT_TRUE(sawMin);
  // Equal bounds give back the bound, although the integer range would otherwise be empty.
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_FLOAT_EQ(a.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
