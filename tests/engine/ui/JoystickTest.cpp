/*
 * Works an on-screen joystick by touch, mouse and keys and checks the direction it reports, where
 * its background and handle stand and who owns the press. A finger that goes down in the area
 * centres the background under itself, later moves are measured from that point, and the release
 * sends everything back to rest. Keys push the same handle while no finger holds the stick. Fed
 * input takes effect in the next Frame, so the tests alternate the two.
 */
#include "engine/ui/Joystick.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Window.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

// Touch area: the lower half of the screen. Background 200 units wide, so the
// radius is 100 pixels on the reference screen.
struct Stick {
  uitest::UiScene ui;
  GameObject* area = ui.Place("Area", 0, 0, 1080, 960);
  Joystick* stick = area->AddComponent<Joystick>();
  RectTransform* background = nullptr;
  RectTransform* handle = nullptr;
  Stick() {
    GameObject* bg = ui.Place("Background", 440, 200, 200, 200, area);
    background = bg->GetComponent<RectTransform>();
    handle = ui.Place("Handle", 0, 0, 50, 50, bg)->GetComponent<RectTransform>();
    stick->background = background;
    stick->handle = handle;
    // Runs one frame with both parts assigned, so the tests begin from a stick that has already
    // been through an update.
    ui.Frame();
  }
  // Takes two frames before reading: the first sets the centre at the touch point, the second
  // applies the offset. The direction must be read before the release, which resets it to zero.
  Vec2 Push(Vec2 from, Vec2 offset) {
    InputFeed::TouchDown(3, from);
    ui.Frame();
    InputFeed::TouchMove(3, from + offset);
    ui.Frame();
    const Vec2 d = stick->Direction();
    InputFeed::TouchUp(3);
    ui.Frame();
    return d;
  }
};

struct PushCase {
  Vec2 offset;  // pixels from where the finger went down
  bool snapX, snapY;
  Vec2 expected;
};

class JoystickTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(JoystickTest, ValueFromTheFingerOffset) {
  const PushCase c = GetParam();
  Stick s;
  s.stick->snapX = c.snapX;
  s.stick->snapY = c.snapY;
  // 300,500 is inside the touch area, which ends at y = 960, and the background moves there, so
  // only the offset decides the result.
  const Vec2 d = s.Push({300, 500}, c.offset);
  EXPECT_NEAR(d.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(d.y, c.expected.y, 1e-4f);
}

// Without snapping a value is the offset over the 100 pixel radius: 50 gives 0.5. An offset of
// 300,400 is 500 long and is cut to length 1, keeping its direction: 0.6, 0.8. The 9 and 11 pixel
// cases bracket the edge of the dead zone.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickTest,
    ::testing::Values(PushCase{{50, 0}, false, false, {0.5f, 0}},
                      PushCase{{0, -100}, false, false, {0, -1}},
                      PushCase{{300, 400}, false, false, {0.6f, 0.8f}},  // beyond: length 1
                      PushCase{{9, 0}, false, false, {0, 0}},            // inside the dead zone
                      PushCase{{11, 0}, false, false, {0.11f, 0}},       // just outside it
                      PushCase{{30, 10}, true, true, {1, 0}},            // 71.6 degrees: right
                      PushCase{{30, 30}, true, true, {1, 1}},            // diagonal
                      PushCase{{-10, 40}, true, true, {0, 1}},           // 14 degrees: up
                      PushCase{{-30, -10}, true, false, {-1, -0.1f}},    // only x snaps
                      PushCase{{5, 5}, true, true, {0, 0}}),             // dead zone before snap
    [](const auto& info) {
      const PushCase& c = info.param;
      using testsupport::NumberName;
      // The snap flags are part of the name because the same offset may be listed with different
      // flags, and test names must be unique.
      return "push_" + NumberName(c.offset.x) + "_" + NumberName(c.offset.y) +
             (c.snapX ? "_snapX" : "") + (c.snapY ? "_snapY" : "");
    });

TEST(JoystickTest, AppearsUnderTheFingerTakesThePressAndRecentresOnRelease) {
  Stick s;
  const Vec2 rest = s.background->anchoredPosition;
  InputFeed::TouchDown(3, {300, 500});
  s.ui.Frame();
  EXPECT_TRUE(s.stick->held());
  EXPECT_TRUE(Input::pointerOverUi()) << "a press on the stick is no world tap";
  EXPECT_EQ(s.background->ScreenRect().center(), Vec2(300, 500));
  EXPECT_EQ(s.stick->Direction(), Vec2(0.0f));
  InputFeed::TouchMove(3, {300, 550});
  s.ui.Frame();
  // The handle is placed relative to the background, which stays under the first touch point, so
  // it shows the finger's offset of 50 pixels upwards.
  EXPECT_EQ(s.handle->anchoredPosition, Vec2(0, 50));
  InputFeed::TouchUp(3);
  s.ui.Frame();
  EXPECT_FALSE(s.stick->held());
  EXPECT_EQ(s.stick->Direction(), Vec2(0.0f));
  EXPECT_EQ(s.background->anchoredPosition, rest);

  // Outside the area it does nothing.
  InputFeed::TouchDown(4, {300, 1500});
  s.ui.Frame();
  EXPECT_FALSE(s.stick->held());
  EXPECT_FALSE(Input::pointerOverUi());
}

TEST(JoystickTest, HorizontalOnlyStickIgnoresVerticalMovement) {
  Stick s;
  s.stick->axisOptions = AxisOptions::Horizontal;
  // The offset is about 98 long, inside the radius, so x is simply -40 / 100 and the dropped y
  // leaves it unchanged.
  const Vec2 d = s.Push({300, 500}, {-40, 90});
  EXPECT_NEAR(d.x, -0.4f, 1e-5f);
  EXPECT_EQ(d.y, 0.0f);
}

}  // namespace

TEST(JoystickTest, MovementKeysPushTheKnobToTheRimUntilAFingerTakesOver) {
  Stick s;
  InputFeed::KeyDown(Key::UpArrow);
  s.ui.Frame();
  EXPECT_TRUE(s.stick->keyboardHeld());
  EXPECT_FALSE(s.stick->held());
  EXPECT_EQ(s.stick->Direction(), Vec2(0, 1));
  EXPECT_EQ(s.handle->anchoredPosition, Vec2(0, 100));  // at the rim, like a thumb
  EXPECT_TRUE(Input::GetMouseButton(0)) << "a held key holds the pointer";
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::pointerOverUi()) << "it works a control: no world tap";

  InputFeed::KeyDown(Key::A);
  s.ui.Frame();
  // Up and left together make a diagonal of length 1, not 1 on both axes: 1 / sqrt(2) = 0.7071.
  EXPECT_NEAR(s.stick->Horizontal(), -0.7071f, 1e-4f);
  EXPECT_NEAR(s.stick->Vertical(), 0.7071f, 1e-4f);
  // The second key joins a hold that is already going on, so it does not count as a new press.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  // A finger on the stick wins while it is down; the keys come back after.
  InputFeed::TouchDown(3, {300, 500});
  s.ui.Frame();
  InputFeed::TouchMove(3, {350, 500});
  s.ui.Frame();
  EXPECT_EQ(s.stick->Direction(), Vec2(0.5f, 0));
  InputFeed::TouchUp(3);
  s.ui.Frame();
  // The first frame handles the release; the keys, still down all this time, are checked after one
  // more.
  s.ui.Frame();
  EXPECT_NEAR(s.stick->Horizontal(), -0.7071f, 1e-4f);

  InputFeed::KeyUp(Key::UpArrow);
  InputFeed::KeyUp(Key::A);
  s.ui.Frame();
  EXPECT_FALSE(s.stick->keyboardHeld());
  EXPECT_EQ(s.stick->Direction(), Vec2(0, 0));
  EXPECT_EQ(s.handle->anchoredPosition, Vec2(0, 0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // With the last key up, the pointer hold that the keys stood for ends as a normal release.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(JoystickTest, KeysDoNotPressWhatIsUnderTheMouse) {
  Stick s;
  // Moves the mouse without pressing it, so a hold on the stick could come only from the key being
  // taken for a press at this position.
  InputFeed::MouseMove({300, 500});  // over the stick's area
  InputFeed::KeyDown(Key::D);
  s.ui.Frame();
  // The stick is worked by the key, not pressed at the mouse: it stays centred
  // under its rest position and reads straight right.
  EXPECT_FALSE(s.stick->held());
  EXPECT_EQ(s.stick->Direction(), Vec2(1, 0));
  InputFeed::KeyUp(Key::D);
  s.ui.Frame();
}

TEST(JoystickTest, APressThatSlidesOffAButtonWalks) {
  Stick s;
  s.stick->takesSlides = true;
  // Placed above the touch area, which ends at y = 960, so the stick can get this press only by
  // taking over a slide.
  auto* button = s.ui.Place("Idle", 100, 1500, 200, 200)->AddComponent<Button>();
  int clicks = 0, ups = 0;
  button->onClick.AddListener([&] { ++clicks; });
  button->onPointerUp.AddListener([&] { ++ups; });
  GameObject* window = s.ui.Place("Window", 600, 1500, 400, 300);
  window->AddComponent<Window>();
  auto* row = s.ui.Place("Row", 0, 0, 200, 200, window)->AddComponent<Button>();

  // A wobble of the thumb is still a tap.
  InputFeed::TouchDown(0, {200, 1600});
  s.ui.Frame();
  // A move of 20,10 is about 22 pixels, too short to be taken as a slide.
  InputFeed::TouchMove(0, {220, 1610});
  s.ui.Frame();
  InputFeed::TouchUp(0);
  s.ui.Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(s.stick->held());

  InputFeed::TouchDown(0, {200, 1600});
  s.ui.Frame();
  InputFeed::TouchMove(0, {200, 1700});
  s.ui.Frame();
  EXPECT_TRUE(s.stick->held()) << "the slide became the stick's";
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(ups, 2) << "the button's hold ended";
  // The finger moved 100 pixels up from 1600 to 1700, exactly the radius, so the stick reads full
  // deflection.
  EXPECT_NEAR(s.stick->Vertical(), 1.0f, 1e-5f) << "measured from where the finger went down";
  EXPECT_EQ(s.background->ScreenRect().center(), Vec2(200, 1600));
  // Returns to the starting point before the release: the press now belongs to the stick, so
  // ending over the button must not click it.
  InputFeed::TouchMove(0, {200, 1600});
  s.ui.Frame();
  InputFeed::TouchUp(0);
  s.ui.Frame();
  EXPECT_EQ(clicks, 1) << "back on the button is still no click";
  EXPECT_FALSE(s.stick->held());

  // In a window a slide stays the row's (and does not walk).
  InputFeed::TouchDown(1, {700, 1600});
  s.ui.Frame();
  // y = 1750 is past the row's top edge at 1700. The distance would be enough for a slide, so only
  // the window keeps the press with the row.
  InputFeed::TouchMove(1, {700, 1750});
  s.ui.Frame();
  EXPECT_TRUE(row->pressed());
  EXPECT_FALSE(s.stick->held());
  InputFeed::TouchUp(1);
  s.ui.Frame();

  // Without a stick that takes slides, the button keeps the press.
  s.stick->takesSlides = false;
  InputFeed::TouchDown(0, {200, 1600});
  s.ui.Frame();
  // The same slide as the one that walked before; only the flag differs.
  InputFeed::TouchMove(0, {200, 1700});
  s.ui.Frame();
  EXPECT_TRUE(button->pressed());
  EXPECT_FALSE(s.stick->held());
  InputFeed::TouchUp(0);
  s.ui.Frame();
}
