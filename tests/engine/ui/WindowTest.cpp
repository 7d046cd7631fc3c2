/*
 * Checks a window's life: turning on and off, the scale transition between, the opening hook and
 * the close button. The on state changes at once, while the object stays active until a closing
 * transition has run out. Tests with a transition step the runtime by fixed amounts to land inside
 * it or past its end.
 */
#include "engine/ui/Window.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

TEST(WindowTest, OpensAndClosesWithATimedTransition) {
  uitest::UiScene ui;
  GameObject* object = ui.Place("Shop", 0, 0, 500, 500);
  object->SetActive(false);
  auto* window = object->AddComponent<Window>();
  window->transitionTime = 0.2f;
  EXPECT_FALSE(window->isOn());

  window->TurnOn();
  EXPECT_TRUE(window->isOn());
  EXPECT_TRUE(object->activeSelf());
  EXPECT_FLOAT_EQ(object->transform().localScale().x, window->closedScale);
  ui.runtime.time().timeScale = 0.0f;  // a paused game still opens its windows
  // 6 * 0.02 = 0.12 s is inside the 0.2 s transition; the 5 further steps bring it to 0.22 s, past
  // the end.
  ui.runtime.Run(6, 0.02);
  const float mid = object->transform().localScale().x;
  EXPECT_GT(mid, window->closedScale);
  EXPECT_LT(mid, 1.0f);
  ui.runtime.Run(5, 0.02);
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
  EXPECT_FALSE(window->transitioning());

  window->TurnOff();
  EXPECT_FALSE(window->isOn());
  EXPECT_TRUE(object->activeSelf()) << "still visible while it closes";
  ui.runtime.Run(11, 0.02);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f) << "ready for the next opening";
}

TEST(WindowTest, TheOpeningHookRunsOncePerOpeningWithTheWindowActive) {
  uitest::UiScene ui;
  GameObject* object = ui.Place("Worlds", 0, 0, 500, 500);
  object->SetActive(false);
  auto* window = object->AddComponent<Window>();
  // With no transition time an opening or closing completes within the call, so this test needs no
  // frames.
  window->transitionTime = 0.0f;
  int opened = 0;
  window->onTurnOn.AddListener([&] {
    EXPECT_TRUE(object->activeSelf());
    ++opened;
  });
  window->TurnOn();
  window->TurnOn();  // already open: nothing opens
  EXPECT_EQ(opened, 1);
  window->TurnOff();
  window->TurnOn();
  EXPECT_EQ(opened, 2);
}

TEST(WindowTest, CloseButtonTurnsItOffAndReopeningMidCloseReverses) {
  uitest::UiScene ui;
  GameObject* object = ui.Place("Settings", 0, 0, 1080, 1920);
  auto* close = ui.Place("Close", 900, 1700, 100, 100, object)->AddComponent<Button>();
  auto* window = object->AddComponent<Window>();
  window->closeButton = close;
  window->transitionTime = 0.0f;
  ui.Frame();
  EXPECT_TRUE(window->isOn()) << "active in the scene: on";
  // The centre of the close button, which covers 900 to 1000 across and 1700 to 1800 up.
  ui.Tap({950, 1750});
  EXPECT_FALSE(window->isOn());
  EXPECT_FALSE(object->activeSelf());

  window->transitionTime = 0.2f;
  window->TurnOn();
  // 0.4 s, twice the transition, so the window is fully open before it starts to close.
  ui.runtime.Run(20, 0.02);
  window->TurnOff();
  // Only 0.06 s of the 0.2 s closing has passed, so the scale is still between its two ends when
  // TurnOn reverses it.
  ui.runtime.Run(3, 0.02);
  const float closing = object->transform().localScale().x;
  window->TurnOn();
  EXPECT_NEAR(object->transform().localScale().x, closing, 0.1f) << "no jump when reversing";
  ui.runtime.Run(20, 0.02);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
}

}  // namespace
