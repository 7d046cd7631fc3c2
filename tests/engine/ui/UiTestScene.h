#pragma once
// A canvas on a 1080 x 1920 screen (one canvas unit per pixel) and helpers to
// place controls on it by their pixel rectangle.

#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

struct UiScene {
  Runtime runtime;
  GameObject* canvas = nullptr;

  UiScene() {
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    canvas = runtime.scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
  }
  ~UiScene() {
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    Screen::SetSafeInsets({});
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
