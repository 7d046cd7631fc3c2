/*
 * Shows short-lived "+N" labels over places in the world. Start builds a fixed pool, Pop claims a
 * label and fills it, and Update ages the live ones and returns the expired to the pool. Both Pop
 * and Update go through Place, which works out position, size and fade from the label's age alone,
 * so no animation state is carried between frames.
 */
#include "game/resources/GainPopups.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/feedback/QuietFeedback.h"

namespace {
constexpr float kPopSeconds = 0.15f;  // the jump from big to its size
constexpr float kPopScale = 1.5f;
constexpr engine::Vec2 kShadowOffset{4.0f, -5.0f};

engine::Text* MakeText(engine::GameObject& parent, const char* name, engine::Vec2 offset,
                       int32_t fontSize) {
  engine::GameObject* object = parent.scene().CreateObject(name, &parent.transform());
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->sizeDelta = engine::Vec2{320.0f, 120.0f};
  rect->anchoredPosition = offset;
  auto* text = object->AddComponent<engine::Text>();
  text->fontSize = fontSize;
  return text;
}
}  // namespace

void GainPopups::Start() {
  for (int32_t i = 0; i < poolSize; ++i) {
    engine::GameObject* object = scene().CreateObject("Gain", &transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Anchored at (0, 0) so that Place can write a screen position, divided by the canvas scale,
    // straight into anchoredPosition.
    rect->anchorMin = rect->anchorMax = engine::Vec2{0.0f, 0.0f};
    rect->sizeDelta = engine::Vec2{320.0f, 120.0f};
    Label label;
    label.object = object;
    // The shadow first, so the label draws over it.
    label.shadow = MakeText(*object, "Shadow", kShadowOffset, fontSize);
    label.text = MakeText(*object, "Label", engine::Vec2{0.0f}, fontSize);
    object->SetActive(false);
    labels_.push_back(std::move(label));
  }
}

void GainPopups::Pop(engine::Vec3 place, int32_t amount, ResourceType kind) {
  // The pool is also empty before Start has run, so an early gain is dropped.
  if (amount <= 0 || labels_.empty() || QuietFeedback::active()) return;
  auto free = std::find_if(labels_.begin(), labels_.end(), [](const Label& l) { return !l.live; });
  if (free == labels_.end()) {
    // With ages 0.2, 0.7 and 0.4 the second label is taken over, the one nearest its end.
    free = std::max_element(labels_.begin(), labels_.end(),
                            [](const Label& a, const Label& b) { return a.age < b.age; });
  }
  Label& label = *free;
  engine::GameObject* object = label.object.get();
  if (!object) return;
  // A negative kind turns into a huge index here and so gets white, like one past the list.
  const auto k = static_cast<size_t>(kind);
  label.color = k < kindColors.size() ? kindColors[k] : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  // Kept in world space, because Place projects it again each frame as the camera moves.
  label.place = place + engine::Vec3{0.0f, height, 0.0f};
  label.age = 0.0f;
  label.live = true;
  const std::string words = "+" + std::to_string(amount);
  if (engine::Text* text = label.text.get()) text->text = words;
  if (engine::Text* shadow = label.shadow.get()) shadow->text = words;
  object->SetActive(true);
  // Placed at once, so a reused label does not show at its former spot until the next Update.
  Place(label);
}

void GainPopups::At(engine::Vec3 place, int32_t amount, ResourceType kind) {
  if (GainPopups* popups = instance.get()) popups->Pop(place, amount, kind);
}

int32_t GainPopups::showing() const {
  return static_cast<int32_t>(
      std::count_if(labels_.begin(), labels_.end(), [](const Label& l) { return l.live; }));
}

void GainPopups::Update() {
  const float dt = engine::Time::deltaTime();
  for (Label& label : labels_) {
    if (!label.live) continue;
    label.age += dt;
    if (label.age >= seconds) {
      // Clearing the flag is what lets Pop pick this label again.
      label.live = false;
      if (engine::GameObject* object = label.object.get()) object->SetActive(false);
      continue;
    }
    Place(label);
  }
}

void GainPopups::Place(Label& label) const {
  engine::GameObject* object = label.object.get();
  engine::Camera* camera = engine::Camera::main();
  if (!object || !camera) return;
  // A lifetime of 0 counts as finished instead of dividing by zero.
  const float life = seconds > 0.0f ? std::clamp(label.age / seconds, 0.0f, 1.0f) : 1.0f;
  // Rises fast then slows; holds its colour for the first half, then fades.
  const float up = 1.0f - (1.0f - life) * (1.0f - life);
  // Halfway through life the label has done 0.75 of its rise and is still opaque; at 0.75 of life
  // alpha is 0.5.
  const float alpha = std::clamp((1.0f - life) * 2.0f, 0.0f, 1.0f);
  // Runs on age in seconds, not on the share of life: at 0.075 seconds the scale is 1.25.
  const float pop =
      label.age < kPopSeconds ? engine::Lerp(kPopScale, 1.0f, label.age / kPopSeconds) : 1.0f;
  auto* rect = object->GetComponent<engine::RectTransform>();
  const engine::Vec3 at = camera->WorldToScreenPoint(label.place);
  if (rect) {
    // Turns screen pixels into canvas units: at a scale of 2, x = 800 becomes 400. A scale of zero
    // would divide by zero, so the position is then left alone.
    const engine::Vec2 scale = rect->screenScale();
    if (scale.x > 0.0f && scale.y > 0.0f)
      rect->anchoredPosition = engine::Vec2{at.x, at.y} / scale + engine::Vec2{0.0f, rise * up};
  }
  // Behind the camera: hidden rather than mirrored onto the screen.
  object->transform().SetLocalScale(at.z > 0.0f ? engine::Vec3{pop, pop, 1.0f}
                                                : engine::Vec3{0.0f});
  if (engine::Text* text = label.text.get()) {
    // Restarts from the full colour each frame; multiplying the faded one again would compound the
    // fade.
    text->color = label.color;
    text->color.a *= alpha;
  }
  if (engine::Text* shadow = label.shadow.get()) {
    shadow->color = shadowColor;
    shadow->color.a *= alpha;
  }
}
