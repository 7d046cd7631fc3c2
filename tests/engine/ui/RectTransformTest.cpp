/*
 * Checks how canvas units turn into screen pixels and how a RectTransform finds its rectangle on
 * the screen. The canvas cases vary the screen size, reference resolution and match weight and
 * read the scale factor back; the others set anchors, pivot, offset and size and compare the
 * rectangle with pixel values worked out by hand. Rectangles are given by their lower-left corner,
 * with y growing upwards. Screen size and safe insets are static state of Screen, so each test
 * holds a UiScene whose destructor puts them back.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

// The factor expected for a w x h screen. A match of 0 takes the width ratio alone, 1 the height
// ratio alone, and values between blend the two.
struct ScaleCase {
  int w, h;
  float match;
  float factor;
};

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, BlendsWidthAndHeightRatiosInLogSpace) {
  const ScaleCase c = GetParam();
  uitest::UiScene ui(c.w, c.h);
  auto* canvas = ui.canvas->GetComponent<Canvas>();
  canvas->matchWidthOrHeight = c.match;
  EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f);
  // Canvas units times the factor must give back the screen for every match. At 1080 x 2400 and
  // 0.5 the canvas is about 966 units wide, and 966 * 1.118 is 1080 pixels again.
  const Rect full = ui.canvas->GetComponent<RectTransform>()->ScreenRect();
  EXPECT_NEAR(full.width, static_cast<float>(c.w), 1e-2f) << "the canvas covers the screen";
  EXPECT_NEAR(full.height, static_cast<float>(c.h), 1e-2f);
}

// Ratios are taken against 1080 x 1920, so 1080 x 2400 has a width ratio of 1 and a height ratio
// of 2400 / 1920 = 1.25.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaleTest,
                         ::testing::Values(ScaleCase{1080, 1920, 0.5f, 1.0f},
                                           ScaleCase{540, 960, 0.5f, 0.5f},
                                           ScaleCase{1080, 2400, 0.0f, 1.0f},
                                           ScaleCase{1080, 2400, 1.0f, 1.25f},
                                           // sqrt(1 * 1.25)
                                           ScaleCase{1080, 2400, 0.5f, 1.118034f}),
                         [](const auto& info) {
                           // Names must be unique within the suite, and three cases share one
                           // screen size, so the match has to be part of the name. It can't go in
                           // as 0.5, since gtest takes only letters, digits and underscores.
                           const ScaleCase& c = info.param;
                           return std::to_string(c.w) + "x" + std::to_string(c.h) + "_match_" +
                                  testsupport::NumberName(c.match);
                         });

// The factor follows every change of the screen and of the canvas's settings.
TEST(CanvasScaleTest, FollowsTheScreenAndTheSettings) {
  uitest::UiScene ui(1080, 1920);
  auto* canvas = ui.canvas->GetComponent<Canvas>();
  EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f);
  Screen::SetSize(540, 960);
  EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-4f);
  // Half the pixels at half the factor leave the width in units as it was: 540 / 0.5 = 1080.
  EXPECT_NEAR(canvas->size().x, 1080.0f, 1e-2f);
  canvas->referenceResolution = {540, 960};
  EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f);
  // Now the two ratios differ against the 540 x 960 reference: the height gives 1920 / 960 = 2 and
  // the width 540 / 540 = 1, so each end of the match shows which one it reads.
  Screen::SetSize(540, 1920);
  canvas->matchWidthOrHeight = 1.0f;
  EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-4f);
  canvas->matchWidthOrHeight = 0.0f;
  EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-4f);
}

TEST(RectTransformTest, AnchorsPivotAndSizeGiveTheScreenRectangle) {
  uitest::UiScene ui(540, 960);  // half the reference: 2 canvas units per pixel
  auto* o = ui.runtime.scene().CreateObject("Panel", &ui.canvas->transform());
  auto* rt = o->AddComponent<RectTransform>();
  // Top-right corner, 200 x 100 units, pivot at its own top-right, 20 units in.
  rt->anchorMin = rt->anchorMax = {1.0f, 1.0f};
  rt->pivot = {1.0f, 1.0f};
  rt->anchoredPosition = {-20.0f, -20.0f};
  rt->sizeDelta = {200.0f, 100.0f};
  // In units the pivot is at (1080 - 20, 1920 - 20) = (1060, 1900), which puts the lower-left
  // corner at (860, 1800). Halved, that is (430, 900) with a size of 100 x 50 pixels.
  EXPECT_EQ(rt->ScreenRect(), (Rect{540 - 110, 960 - 60, 100, 50}));

  // Stretched horizontally with 50 units of margin on each side.
  rt->anchorMin = {0.0f, 0.5f};
  rt->anchorMax = {1.0f, 0.5f};
  rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {0.0f, 0.0f};
  // On a stretched axis sizeDelta is added to the span between the anchors: 1080 - 100 = 980
  // units, or 490 pixels. The vertical anchors coincide, so there it is the plain height.
  rt->sizeDelta = {-100.0f, 100.0f};
  EXPECT_EQ(rt->ScreenRect(), (Rect{25, 480 - 25, 490, 50}));

  // The Transform's scale shrinks it about the pivot; children follow.
  o->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  // The pivot stays at pixel (270, 480) while 490 x 50 halves to 245 x 25, so the left edge moves
  // to 270 - 122.5 = 147.5.
  EXPECT_EQ(rt->ScreenRect(), (Rect{147.5f, 480 - 12.5f, 245, 25}));
  GameObject* child = ui.Place("Child", 0, 0, 100, 100, o);
  // Both scales apply to the child: 100 units * 0.5 for the canvas * 0.5 for the parent = 25
  // pixels, starting at the parent's shrunk corner.
  EXPECT_EQ(child->GetComponent<RectTransform>()->ScreenRect(), (Rect{147.5f, 467.5f, 25, 25}));
}

TEST(RectTransformTest, SettingTheSizeKeepsTheAnchors) {
  uitest::UiScene ui;
  GameObject* parent = ui.Place("View", 0, 0, 800, 600);
  auto* rt = ui.runtime.scene()
                 .CreateObject("Container", &parent->transform())
                 ->AddComponent<RectTransform>();
  rt->anchorMin = {0.0f, 0.0f};
  rt->anchorMax = {1.0f, 0.5f};  // stretched: 800 x 300 from the anchors
  rt->sizeDelta = {0.0f, 0.0f};
  // The size asked for is the final one, not an addition to the 300 units the anchors span, so
  // sizeDelta has to supply the other 950.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 4 * 250 + 250);
  EXPECT_FLOAT_EQ(rt->rect().height, 1250.0f);
  EXPECT_FLOAT_EQ(rt->rect().width, 800.0f);
  EXPECT_EQ(rt->anchorMax, Vec2(1.0f, 0.5f));
  // Smaller than the 800 units between the anchors, so the difference to make up is negative here.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(rt->rect().width, 100.0f);
}

TEST(RectTransformTest, InsideSafeAreaKeepsOutOfTheNotchAndBars) {
  uitest::UiScene ui;
  Screen::SetSize(540, 960);  // 2 canvas units per pixel
  // Insets are in pixels, while the layout below is in canvas units, two to a pixel here.
  Screen::SetSafeInsets({.left = 10, .top = 40, .right = 0, .bottom = 20});
  auto* bar = ui.runtime.scene().CreateObject("Bar", &ui.canvas->transform());
  auto* rt = bar->AddComponent<RectTransform>();
  rt->anchorMin = {0.0f, 1.0f};
  rt->anchorMax = {1.0f, 1.0f};
  rt->pivot = {0.5f, 1.0f};
  rt->sizeDelta = {0.0f, 100.0f};
  EXPECT_EQ(rt->ScreenRect(), (Rect{0, 910, 540, 50})) << "the whole screen unless asked";

  rt->insideSafeArea = true;
  // The top edge drops from 960 to 920 and the bar hangs 50 pixels below it, at 870. The left
  // inset moves x to 10 and narrows the width to 530.
  EXPECT_EQ(rt->ScreenRect(), (Rect{10, 870, 530, 50}));
  // The same cut in units: x is 10 * 2, y is 20 * 2, the width 530 * 2 and the height (960 - 40 -
  // 20) * 2 = 1800.
  EXPECT_EQ(rt->parentRect(), (Rect{20, 40, 1060, 1800})) << "canvas units";

  // A child lays out in the cut rectangle without asking again.
  auto* child = ui.runtime.scene().CreateObject("Money", &bar->transform());
  auto* c = child->AddComponent<RectTransform>();
  c->anchorMin = c->anchorMax = c->pivot = {0.0f, 1.0f};
  c->sizeDelta = {100.0f, 40.0f};
  EXPECT_EQ(c->ScreenRect(), (Rect{10, 900, 50, 20}));

  // Bottom-anchored: above the home bar.
  rt->anchorMin = {0.0f, 0.0f};
  rt->anchorMax = {1.0f, 0.0f};
  rt->pivot = {0.5f, 0.0f};
  EXPECT_EQ(rt->ScreenRect(), (Rect{10, 20, 530, 50}));
}

TEST(RectTransformTest, SafeInsetsThatCannotBeMetAreCut) {
  uitest::UiScene ui;
  Screen::SetSize(100, 200);
  Screen::SetSafeInsets({.left = -5, .top = 150, .right = 1e9f, .bottom = 100});
  const ScreenInsets in = Screen::safeInsets();
  // A negative inset becomes 0, and opposite insets together never exceed the screen: 0 + 100
  // across its width of 100, 100 + 100 up its height of 200.
  EXPECT_EQ(in, (ScreenInsets{.left = 0, .top = 100, .right = 100, .bottom = 100}));
  // A NaN fails every ordinary comparison, so a plain range check could let it through into the
  // layout; it has to end up as 0.
  Screen::SetSafeInsets({.left = std::nanf(""), .top = 0, .right = 0, .bottom = 0});
  EXPECT_EQ(Screen::safeInsets(), ScreenInsets{});
}

// A control is laid out in the controls above it up to the outermost canvas:
// plain objects between them pass their parent's layout on, a canvas inside a
// canvas is a control, and what lies above the root canvas or outside any
// canvas (screen pixels) is its own frame.
TEST(RectTransformTest, ControlsAreLaidOutThroughEveryAncestorUpToTheRootCanvas) {
  uitest::UiScene ui(540, 960);  // 2 canvas units per pixel
  Scene& scene = ui.runtime.scene();
  GameObject* panel = ui.Place("Panel", 100, 200, 400, 400);
  GameObject* group = scene.CreateObject("Group", &panel->transform());  // no RectTransform
  GameObject* item = ui.Place("Item", 10, 20, 40, 40, group);
  GameObject* inner = ui.Place("Inner", 50, 50, 100, 100, panel);
  inner->AddComponent<Canvas>();
  GameObject* deep = ui.Place("Deep", 10, 10, 20, 20, inner);
  GameObject* holder = ui.Place("Holder", 300, 300, 10, 10);
  // Placed under the canvas, then moved to the top of the scene, so that the second canvas has a
  // parent with a RectTransform but no canvas above it.
  holder->transform().SetParent(nullptr);
  GameObject* second = scene.CreateObject("Second", &holder->transform());
  second->AddComponent<Canvas>();
  second->AddComponent<RectTransform>();
  GameObject* onSecond = ui.Place("OnSecond", 10, 10, 20, 20, second);
  GameObject* loose = ui.Place("Loose", 10, 20, 30, 40);
  loose->transform().SetParent(nullptr);
  GameObject* looseChild = ui.Place("LooseChild", 5, 5, 10, 10, loose);

  // Offsets add up in units before the scale applies: deep starts at 100 + 50 + 10 = 160 and 200 +
  // 50 + 10 = 260, giving (80, 130). OnSecond ignores the holder's 300 and gives (5, 5). Loose and
  // its child are in no canvas, so their numbers are pixels already.
  const struct {
    GameObject* control;
    Rect screen;
  } cases[] = {
      {panel, {50, 100, 200, 200}}, {item, {55, 110, 20, 20}}, {deep, {80, 130, 10, 10}},
      {onSecond, {5, 5, 10, 10}},   {loose, {10, 20, 30, 40}}, {looseChild, {15, 25, 10, 10}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.control->GetComponent<RectTransform>()->ScreenRect(), c.screen)
        << c.control->name();
}

}  // namespace
