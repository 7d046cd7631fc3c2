/*
 * Drives buttons with fed touch and mouse events and checks clicks, hold events, which control a
 * press lands on and whether the press is kept from the world. Events are fed first and take
 * effect in the following Frame, so nearly all steps come as a feed and a Frame. Hit tests are
 * also called directly, without a frame, to show that they follow the layout as it stands at that
 * moment.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

// The click listener captures this, so a Clicky has to stay where it was built; a copy's button
// would still count into the first one.
struct Clicky {
  uitest::UiScene ui;
  GameObject* object = ui.Place("Button", 100, 100, 200, 100);
  Button* button = object->AddComponent<Button>();
  int clicks = 0;
  Clicky() {
    button->onClick.AddListener([this] { ++clicks; });
  }
};

TEST(ButtonTest, PointerDownAndUpInsideClicksOnce) {
  Clicky c;
  InputFeed::TouchDown(0, {150, 150});
  c.ui.Frame();
  EXPECT_TRUE(c.button->pressed());
  EXPECT_EQ(c.clicks, 0) << "no click before the pointer goes up";
  // The button spans 100..300 by 100..200, so this moves the pointer close to the far corner but
  // still inside.
  InputFeed::TouchMove(0, {290, 190});
  c.ui.Frame();
  InputFeed::TouchUp(0);
  c.ui.Frame();
  EXPECT_EQ(c.clicks, 1);
  // A further frame without input shows that the release is reported once and not repeated.
  c.ui.Frame();
  EXPECT_EQ(c.clicks, 1);

  // The mouse presses it too.
  InputFeed::MouseDown({120, 120});
  c.ui.Frame();
  InputFeed::MouseUp({120, 120});
  c.ui.Frame();
  EXPECT_EQ(c.clicks, 2);
}

TEST(ButtonTest, ReleasedOutsideOrCancelledIsNoClick) {
  Clicky c;
  int ups = 0;
  c.button->onPointerUp.AddListener([&] { ++ups; });
  InputFeed::TouchDown(0, {150, 150});
  c.ui.Frame();
  // x = 600 is well past the button's right edge at 300, so the release that follows happens
  // outside.
  InputFeed::TouchMove(0, {600, 150});
  c.ui.Frame();
  InputFeed::TouchUp(0);
  c.ui.Frame();
  InputFeed::TouchDown(1, {150, 150});
  c.ui.Frame();
  InputFeed::TouchCancel(1);
  c.ui.Frame();
  EXPECT_EQ(c.clicks, 0);
  EXPECT_EQ(ups, 2) << "the hold ends either way";

  // A press that began elsewhere and slides onto the button is no click either.
  InputFeed::TouchDown(0, {700, 700});
  c.ui.Frame();
  InputFeed::TouchMove(0, {150, 150});
  c.ui.Frame();
  InputFeed::TouchUp(0);
  c.ui.Frame();
  EXPECT_EQ(c.clicks, 0);
}

enum class Off { NotInteractable, Disabled, Inactive, ParentInactive, OffDuringPress };

class IgnoredPressTest : public ::testing::TestWithParam<Off> {};

TEST_P(IgnoredPressTest, ButtonIgnoresPresses) {
  Clicky c;
  // The group begins at 0,0 and covers 1080 by 1920, so the pressed point 150,150 lies inside it
  // too and a missing click is not due to a missed parent.
  GameObject* parent = c.ui.Place("Group", 0, 0, 1080, 1920);
  c.object->transform().SetParent(&parent->transform(), false);
  switch (GetParam()) {
    case Off::NotInteractable:
      c.button->interactable = false;
      break;
    case Off::Disabled:
      c.button->SetEnabled(false);
      break;
    case Off::Inactive:
      c.object->SetActive(false);
      break;
    case Off::ParentInactive:
      parent->SetActive(false);
      break;
    case Off::OffDuringPress:
      break;
  }
  InputFeed::TouchDown(0, {150, 150});
  c.ui.Frame();
  // Switched off between down and up: the press had begun on a working button, and the state at
  // release is what denies the click.
  if (GetParam() == Off::OffDuringPress) c.button->interactable = false;
  InputFeed::TouchUp(0);
  c.ui.Frame();
  EXPECT_EQ(c.clicks, 0);
}

std::string OffName(const ::testing::TestParamInfo<Off>& info) {
  // Indexed by the enumerator's number, so the names must stay in the order in which Off declares
  // them.
  static const char* const kNames[] = {"NotInteractable", "Disabled", "Inactive", "ParentInactive",
                                       "OffDuringPress"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, IgnoredPressTest,
                         ::testing::Values(Off::NotInteractable, Off::Disabled, Off::Inactive,
                                           Off::ParentInactive, Off::OffDuringPress),
                         OffName);

// A world component that counts taps the way game code should.
class WorldTaps : public Component {
 public:
  int taps = 0;
  void Update() override {
    // Both are read in the same Update, which works only because the UI has already claimed the
    // press in the frame the pointer goes down.
    if (Input::GetMouseButtonDown(0) && !Input::pointerOverUi()) ++taps;
  }
};

TEST(ButtonTest, PressOnAButtonDoesNotReachTheWorld) {
  Clicky c;
  auto* world = c.ui.runtime.scene().CreateObject("World")->AddComponent<WorldTaps>();
  bool overUiDuringUpdate = false;
  // Reads the claim from inside the click, which is raised in the release frame, to show that it
  // is not given up before the click.
  c.button->onClick.AddListener([&] { overUiDuringUpdate = Input::pointerOverUi(); });

  c.ui.Tap({150, 150});
  EXPECT_EQ(c.clicks, 1);
  EXPECT_TRUE(overUiDuringUpdate) << "still taken in the frame it goes up";
  EXPECT_EQ(world->taps, 0);

  c.ui.Tap({700, 700});
  EXPECT_EQ(world->taps, 1) << "a tap beside the button is a world tap";

  InputFeed::MouseDown({150, 150});
  c.ui.Frame();
  EXPECT_TRUE(Input::pointerOverUi());
  InputFeed::MouseUp({150, 150});
  c.ui.Frame();
  // The claim lasts through the frame of the release, so a second frame is needed before it is
  // seen to be gone.
  c.ui.Frame();
  EXPECT_FALSE(Input::pointerOverUi()) << "the claim ends with the press";
  EXPECT_EQ(world->taps, 1);

  // A disabled-for-input button still keeps the press off the world behind it.
  c.button->interactable = false;
  c.ui.Tap({150, 150});
  EXPECT_EQ(world->taps, 1);
}

TEST(ButtonTest, TopMostControlTakesThePress) {
  uitest::UiScene ui;
  auto* below = ui.Place("Below", 0, 0, 400, 400)->AddComponent<Button>();
  // Lies wholly within the first button and is placed after it under the same parent, so the later
  // one must win at 150,150.
  auto* above = ui.Place("Above", 100, 100, 100, 100)->AddComponent<Button>();
  int b = 0, a = 0;
  below->onClick.AddListener([&] { ++b; });
  above->onClick.AddListener([&] { ++a; });
  ui.Tap({150, 150});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);

  // A raycast image on a button's child hands the press to the button.
  GameObject* icon = ui.Place("Icon", 0, 0, 50, 50, &below->gameObject());
  icon->AddComponent<Image>()->raycastTarget = true;
  // 10,10 is inside the icon and the lower button but outside the upper one, which starts at
  // 100,100.
  ui.Tap({10, 10});
  EXPECT_EQ(b, 1);

  // A higher-order canvas wins over a lower one whatever the creation order.
  GameObject* overlay = ui.runtime.scene().CreateObject("Overlay");
  // Created last but ordered below the other canvas, so its full-screen button gets only what
  // nothing above it takes, such as 900,900 at the end.
  overlay->AddComponent<Canvas>()->sortingOrder = -1;
  overlay->AddComponent<RectTransform>();
  auto* hidden = ui.Place("Hidden", 0, 0, 1080, 1920, overlay)->AddComponent<Button>();
  int h = 0;
  hidden->onClick.AddListener([&] { ++h; });
  ui.Tap({150, 150});
  EXPECT_EQ(h, 0);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(EventSystem::HitTest(ui.runtime.scene(), {900, 900}), hidden);
}

// The hit test lays the controls out afresh for each press: it follows moved
// controls and parents, a resized screen, and controls and canvases that come and go.
TEST(ButtonTest, HitTestFollowsChangesToTheLayout) {
  uitest::UiScene ui;
  Scene& scene = ui.runtime.scene();
  GameObject* panel = ui.Place("Panel", 0, 0, 1080, 1920);
  GameObject* object = ui.Place("Button", 100, 100, 100, 100, panel);
  auto* button = object->AddComponent<Button>();
  EXPECT_EQ(EventSystem::HitTest(scene, {150, 150}), button);

  object->GetComponent<RectTransform>()->anchoredPosition = {500, 500};
  EXPECT_EQ(EventSystem::HitTest(scene, {150, 150}), nullptr);
  EXPECT_EQ(EventSystem::HitTest(scene, {550, 550}), button);
  // The button's 500..600 shifts by -400 to 100..200, which brings the first point back onto it.
  panel->GetComponent<RectTransform>()->anchoredPosition = {-400, -400};
  EXPECT_EQ(EventSystem::HitTest(scene, {150, 150}), button);
  // The button's edges become -400 + 2 * 500 = 600 and -400 + 2 * 600 = 800 on both axes.
  panel->transform().SetLocalScale({2, 2, 1});  // about the panel's pivot, its lower left
  EXPECT_EQ(EventSystem::HitTest(scene, {150, 150}), nullptr);
  EXPECT_EQ(EventSystem::HitTest(scene, {700, 700}), button);  // 100..200 became 600..800
  panel->transform().SetLocalScale({1, 1, 1});
  panel->GetComponent<RectTransform>()->anchoredPosition = {0, 0};

  // Half the reference screen: half a pixel per canvas unit.
  Screen::SetSize(540, 960);
  EXPECT_EQ(EventSystem::HitTest(scene, {550, 550}), nullptr);
  // At half a pixel per unit the button's 500..600 covers pixels 250..300, so 275 hits and the
  // former 550 does not.
  EXPECT_EQ(EventSystem::HitTest(scene, {275, 275}), button);
  // The size is set through a static call rather than on the scene, and the checks below count on
  // the reference size again.
  Screen::SetSize(1080, 1920);

  // A later canvas on top, then taken away again.
  GameObject* overlay = scene.CreateObject("Overlay");
  overlay->AddComponent<Canvas>()->sortingOrder = 1;
  overlay->AddComponent<RectTransform>();
  auto* cover = ui.Place("Cover", 0, 0, 1080, 1920, overlay)->AddComponent<Image>();
  cover->raycastTarget = true;
  EXPECT_EQ(EventSystem::HitTest(scene, {550, 550}), cover);
  overlay->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(EventSystem::HitTest(scene, {550, 550}), button);
  // Switched on again first, so that the next hit on the button is due to the canvas being
  // destroyed and not to its being disabled.
  overlay->GetComponent<Canvas>()->SetEnabled(true);
  scene.Destroy(overlay);
  EXPECT_EQ(EventSystem::HitTest(scene, {550, 550}), button);

  // Without its rectangle the button is not hit; with one again it is.
  scene.Destroy(object->GetComponent<RectTransform>());
  EXPECT_EQ(EventSystem::HitTest(scene, {550, 550}), nullptr);
  object->AddComponent<RectTransform>()->sizeDelta = {1080, 1920};
  EXPECT_EQ(EventSystem::HitTest(scene, {550, 550}), button);
}

TEST(ButtonTest, HoldButtonReportsDownAndUp) {
  Clicky c;
  std::vector<std::string> events;
  c.button->onPointerDown.AddListener([&] { events.push_back("down"); });
  c.button->onPointerUp.AddListener([&] { events.push_back("up"); });
  c.button->onClick.AddListener([&] { events.push_back("click"); });
  c.ui.Tap({150, 150});
  // The release is reported before the click, so a handler for the end of a hold has run by the
  // time the click handler starts.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

}  // namespace
