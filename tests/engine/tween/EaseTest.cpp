/*
 * Checks ApplyEase against known points of each curve, then against rules that hold for all of
 * them. The table cases feed EaseValueTest, one curve and fraction at a time, and EaseName turns
 * each into a readable test name. A final loop walks the whole Ease range for the end points and
 * the middle.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  float at;
  float expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValueTest, MatchesTheStandardCurve) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(ApplyEase(c.ease, c.at), c.expected, 1e-5f);
}

std::string EaseName(const ::testing::TestParamInfo<EaseCase>& info) {
  // Indexed by the enum value, so the order must match Ease exactly. A curve added in the middle
  // there shifts the names after it, and one added at the end reads past this array until it is
  // listed.
  static const char* const kNames[] = {
      "Linear",     "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
      "InOutQuad",  "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
      "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
      "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
      "InOutBack",  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
      "InOutBounce"};
  return std::string(kNames[static_cast<int>(info.param.ease)]) + "_at_" +
         testsupport::NumberName(info.param.at);
}

// Most values can be checked by hand. InQuad at 0.5 is 0.25 and OutQuad is its mirror, 1 - 0.25.
// InOutQuad at 0.25 is half of InQuad at 0.5, so 0.125. InOutBack and InOutElastic do not follow
// this halving. OutBounce is tested at 0.2, 0.5 and 0.9 because these fall on different arcs. Only
// the input is clamped: OutBack may well pass 1.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValueTest,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
        EaseCase{Ease::OutSine, 0.5f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
        EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
        EaseCase{Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{Ease::InOutQuart, 0.25f, 0.03125f},
        EaseCase{Ease::InQuint, 0.5f, 0.03125f}, EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
        EaseCase{Ease::InOutQuint, 0.75f, 0.984375f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
        EaseCase{Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{Ease::InOutExpo, 0.25f, 0.015625f},
        EaseCase{Ease::InCirc, 0.5f, 0.1339746f}, EaseCase{Ease::OutCirc, 0.5f, 0.8660254f},
        EaseCase{Ease::InOutCirc, 0.25f, 0.0669873f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
        EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
        EaseCase{Ease::InElastic, 0.5f, -0.015625f}, EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
        EaseCase{Ease::InOutElastic, 0.25f, 0.0119694f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f},
        EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::OutBounce, 0.2f, 0.3025f},
        EaseCase{Ease::OutBounce, 0.9f, 0.988125f}, EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f},
        // Outside 0..1 the fraction is clamped.
        EaseCase{Ease::OutBack, -1.0f, 0.0f}, EaseCase{Ease::InBack, 2.0f, 1.0f}),
    EaseName);

// The ends are compared exactly, which a bare formula may miss: 2^(10t - 10) gives about 0.001 at
// 0, not 0. The loose tolerance at the middle is for InOutCirc, which is vertical there and goes
// from about 0.49 to 0.51 across the tiny gap. The loop relies on the enum values being
// consecutive.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f) << e;
    EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f) << e;
    // Continuous at the middle, where the in-out halves meet.
    EXPECT_NEAR(ApplyEase(ease, 0.5f - 1e-4f), ApplyEase(ease, 0.5f + 1e-4f), 2e-2f) << e;
  }
}

}  // namespace
