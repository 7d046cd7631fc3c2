/*
 * Checks that the fill bar and the progress ring turn their input into a fraction from 0 to 1 and
 * pass it on to an image's fill amount. The inputs include zero and negative maxima, infinity and
 * NaN.
 */
#include "engine/ui/FillBar.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/runtime/Runtime.h"
#include "engine/ui/ProgressRing.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

struct BarCase {
  float current, max, shown;
};

class FillBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(FillBarTest, ShowsTheRatioClampedToZeroOne) {
  const BarCase c = GetParam();
  Runtime runtime;
  GameObject* o = runtime.scene().CreateObject("Bar");
  // The bar is never handed this image: it fills the one on its own object.
  auto* image = o->AddComponent<Image>();
  auto* bar = o->AddComponent<FillBar>();
  bar->UpdateBar(c.current, c.max);
  EXPECT_FLOAT_EQ(bar->fraction(), c.shown);
  EXPECT_FLOAT_EQ(image->fillAmount, c.shown);
  EXPECT_EQ(image->type, ImageType::Filled);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A maximum of 0 or less shows empty instead of dividing: 5 of 0 gives 0. An infinite current
// value shows full, and a NaN one empty.
INSTANTIATE_TEST_SUITE_P(Cases, FillBarTest,
                         ::testing::Values(BarCase{50, 100, 0.5f}, BarCase{150, 100, 1.0f},
                                           BarCase{-5, 100, 0.0f}, BarCase{5, 0, 0.0f},
                                           BarCase{5, -10, 0.0f}, BarCase{kNaN, 100, 0.0f},
                                           BarCase{kInf, 100, 1.0f}, BarCase{100, 100, 1.0f}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so numbers such as -5 have to be spelled out.
                           return testsupport::NumberName(info.param.current) + "_of_" +
                                  testsupport::NumberName(info.param.max);
                         });

TEST(ProgressRingTest, FractionIsClampedAndDrivesARadialFill) {
  Runtime runtime;
  GameObject* o = runtime.scene().CreateObject("Ring");
  auto* image = runtime.scene().CreateObject("Fill")->AddComponent<Image>();
  auto* ring = o->AddComponent<ProgressRing>();
  // Unlike the bar, the ring is given its image, which sits on another object.
  ring->fill = image;
  // Only the first pair names its type, and the braced ones take it over. NaN is worth its own
  // case because ordered comparisons with it are false, so a clamp can let it through.
  for (auto [in, out] : {std::pair{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {kNaN, 0.0f}}) {
    ring->SetFraction(in);
    EXPECT_FLOAT_EQ(ring->fraction(), out) << in;
    EXPECT_FLOAT_EQ(image->fillAmount, out) << in;
  }
  EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
}

}  // namespace
