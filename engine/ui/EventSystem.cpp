#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputState.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Window.h"

namespace engine {

namespace {

struct Press {
  Ref<Component> handler;
  Vec2 start{0.0f};
  Vec2 last{0.0f};
};

// Canvas units a press on a button may wander before it counts as a slide.
constexpr float kSlideUnits = 40.0f;

std::map<int, Press>& Presses() {
  static std::map<int, Press> presses;
  return presses;
}

struct Pointer {
  int id;
  Vec2 position;
  TouchPhase phase;
};

std::vector<Pointer> PointersThisFrame() {
  std::vector<Pointer> out;
  if (Input::touchCount() > 0) {
    for (const Touch& t : Input::touches()) out.push_back({t.fingerId, t.position, t.phase});
    return out;
  }
  // The mouse button itself: the keys that also hold the pointer drive the stick
  // below, not a press at the mouse's position.
  const InputState& s = CurrentInputState();
  const Vec2 mouse = s.mousePosition;
  if (s.mouse.down)
    out.push_back({InputFeed::kMouseId, mouse, TouchPhase::Began});
  else if (s.mouse.up)
    out.push_back({InputFeed::kMouseId, mouse, TouchPhase::Ended});
  else if (s.mouse.held)
    out.push_back({InputFeed::kMouseId, mouse, TouchPhase::Moved});
  return out;
}

bool Handles(Component* c) {
  return c->enabled() &&
         (dynamic_cast<Button*>(c) || dynamic_cast<Joystick*>(c) || dynamic_cast<ScrollView*>(c));
}

bool Raycastable(Component* c) {
  if (!c->enabled()) return false;
  if (Handles(c)) return true;
  auto* image = dynamic_cast<Image*>(c);
  return image && image->raycastTarget;
}

// Inside every scroll view viewport above it.
bool Visible(const GameObject& object, Vec2 p) {
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    const auto* view = o.GetComponent<ScrollView>();
    const auto* rt = o.GetComponent<RectTransform>();
    if (view && rt && view->enabled() && !rt->ScreenRect().Contains(p)) return false;
  }
  return true;
}

// Walked from a root canvas down, each control laid out once in its parent's
// layout. `layout`: the object's own when it has a RectTransform, else its
// parent's; `visible`: the point is inside every scroll view viewport above.
void Walk(const GameObject& object, const RectTransform::Layout& layout, bool visible, Vec2 p,
          Component*& top) {
  if (object.GetComponent<RectTransform>()) {
    const bool inside = layout.screen().Contains(p);
    if (inside && visible) {
      for (const auto& c : object.components()) {
        if (!c->destroying() && Raycastable(c.get())) {
          top = c.get();
          break;
        }
      }
    }
    const auto* view = object.GetComponent<ScrollView>();
    if (view && view->enabled() && !inside) visible = false;
  }
  for (Transform* child : object.transform().children()) {
    const GameObject& o = child->gameObject();
    if (!o.activeInHierarchy() || o.destroying()) continue;
    const auto* rt = o.GetComponent<RectTransform>();
    Walk(o, rt ? rt->LayoutIn(layout) : layout, visible, p, top);
  }
}

// The press goes to the nearest control at or above the object hit.
Component* HandlerFor(Component* hit) {
  for (Transform* t = &hit->transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (!c->destroying() && Handles(c.get())) return c.get();
    }
  }
  return nullptr;
}

void Down(Component* handler, Vec2 p) {
  if (auto* b = dynamic_cast<Button*>(handler))
    b->PointerDown();
  else if (auto* j = dynamic_cast<Joystick*>(handler))
    j->PointerDown(p);
}

void Move(Component* handler, Vec2 p, Vec2 last) {
  if (auto* j = dynamic_cast<Joystick*>(handler))
    j->Drag(p);
  else if (auto* s = dynamic_cast<ScrollView*>(handler))
    s->Drag(p - last);
}

void Up(Component* handler, Vec2 p, bool cancelled) {
  if (auto* b = dynamic_cast<Button*>(handler)) {
    const auto* rt = b->GetComponent<RectTransform>();
    const bool inside = rt && rt->ScreenRect().Contains(p) && Visible(b->gameObject(), p);
    b->PointerUp(inside, cancelled);
  } else if (auto* j = dynamic_cast<Joystick*>(handler)) {
    j->PointerUp();
  }
}

// Where a press that began on `button` and slid goes: the scroll view the button
// sits in, else (outside windows) the stick that takes slides; null: the button
// keeps it.
Component* SlideTarget(Scene& scene, Button& button) {
  for (Transform* t = button.transform().parent(); t; t = t->parent()) {
    GameObject& o = t->gameObject();
    if (auto* view = o.GetComponent<ScrollView>(); view && view->isActiveAndEnabled()) return view;
    if (auto* window = o.GetComponent<Window>(); window && window->enabled()) return nullptr;
  }
  for (Joystick* j : scene.FindObjectsOfType<Joystick>())
    if (j->takesSlides && j->isActiveAndEnabled()) return j;
  return nullptr;
}

bool Slid(const Button& button, Vec2 from, Vec2 to) {
  const auto* rt = button.GetComponent<RectTransform>();
  const float units = rt ? kSlideUnits * rt->screenScale().y : kSlideUnits;
  return glm::length(to - from) > units;
}

}  // namespace

Component* EventSystem::HitTest(Scene& scene, Vec2 p) {
  std::vector<Canvas*> roots;
  for (Canvas* c : scene.live<Canvas>().All()) {
    const Transform* parent = c->transform().parent();
    if (!parent || !parent->gameObject().GetComponentInParent<Canvas>()) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  Component* top = nullptr;
  for (Canvas* c : roots) {
    const GameObject& o = c->gameObject();
    if (!o.destroying()) Walk(o, RectTransform::CanvasLayout(*c), Visible(o, p), p, top);
  }
  return top;
}

void EventSystem::Process(Scene& scene) {
  DriveSticksByKeys(scene);
  auto& presses = Presses();
  for (const Pointer& ptr : PointersThisFrame()) {
    if (ptr.phase == TouchPhase::Began) {
      presses.erase(ptr.id);
      Component* hit = HitTest(scene, ptr.position);
      if (!hit) continue;
      InputFeed::ClaimPointer(ptr.id);
      Component* handler = HandlerFor(hit);
      if (!handler) continue;  // a backdrop: taken, handled by no one
      presses[ptr.id] = {Ref<Component>(handler), ptr.position, ptr.position};
      Down(handler, ptr.position);
      continue;
    }
    auto it = presses.find(ptr.id);
    if (it == presses.end()) continue;
    Component* handler = it->second.handler.get();
    if (!handler) {
      presses.erase(it);
      continue;
    }
    if (auto* button = dynamic_cast<Button*>(handler);
        button && Slid(*button, it->second.start, ptr.position)) {
      if (Component* target = SlideTarget(scene, *button)) {
        // The button lets go (no click) and the slide goes on from where the
        // finger went down, so a walk can start on any button.
        button->PointerUp(false, true);
        handler = target;
        it->second.handler = Ref<Component>(target);
        Down(target, it->second.start);
        it->second.last = it->second.start;
      }
    }
    if (ptr.position != it->second.last) Move(handler, ptr.position, it->second.last);
    it->second.last = ptr.position;
    if (ptr.phase == TouchPhase::Ended || ptr.phase == TouchPhase::Canceled) {
      presses.erase(it);
      Up(handler, ptr.position, ptr.phase == TouchPhase::Canceled);
    }
  }
}

namespace {
// Whether movement keys drove the sticks last frame. With no key held and none
// let go since, no stick has anything to do, and the search of the scene (every
// component of every object) is skipped.
bool gSticksKeyDriven = false;
}  // namespace

void EventSystem::DriveSticksByKeys(Scene& scene) {
  const InputState& s = CurrentInputState();
  const Vec2 axes{s.rawHorizontal, s.rawVertical};
  const bool keys = axes != Vec2(0.0f);
  if (!keys && !gSticksKeyDriven) return;
  gSticksKeyDriven = keys;
  for (Joystick* j : scene.FindObjectsOfType<Joystick>())
    if (j->enabled()) j->KeyboardDrive(axes);
}

void EventSystem::Reset() {
  Presses().clear();
  gSticksKeyDriven = false;
}

}  // namespace engine
