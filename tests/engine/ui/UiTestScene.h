#pragma once
// A canvas on a 1080 x 1920 screen (one canvas unit per pixel) and helpers to
// place controls on it by their pixel rectangle.

#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/runtime/RunContext.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

struct UiScene {
  RunContext run;
  Runtime runtime;
  GameObject* canvas = nullptr;

  // On a screen of `width` x `height` pixels (the reference one unless told).
  explicit UiScene(int width = Screen::kReferenceWidth, int height = Screen::kReferenceHeight)
      : run(ScreenOf(width, height)) {
    canvas = runtime.scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
  }
  static RunSettings ScreenOf(int width, int height) {
    RunSettings settings;
    settings.screenWidth = width;
    settings.screenHeight = height;
    return settings;
  }

  // A control whose lower-left corner is at (x, y) with the given size.
  GameObject* Place(const char* name, float x, float y, float w, float h,
                    GameObject* parent = nullptr) {
    GameObject* o = runtime.scene().CreateObject(name, &(parent ? parent : canvas)->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = Vec2(0.0f);
    rt->pivot = Vec2(0.0f);
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return o;
  }

  void Frame() { runtime.Step(1.0 / 60); }
  void Tap(Vec2 p) {
    InputFeed::TouchDown(0, p);
    Frame();
    InputFeed::TouchUp(0);
    Frame();
  }
};

}  // namespace uitest
