/*
 * Switches a counter canvas on and off with a scale tween. Show and Hide each cancel the tweens
 * running on the canvas first, so the latest call decides how it ends up.
 */
#include "game/resources/CounterDisplay.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace counterdisplay {

namespace {
constexpr float kSeconds = 0.5f;
}

void Show(const engine::Ref<engine::GameObject>& canvas) {
  engine::GameObject* object = canvas.get();
  if (!object) return;
  // A hide still shrinking must not switch the display off after this show.
  engine::tween::KillAll(object->transform());
  object->SetActive(true);
  engine::tween::Scale(object->transform(), engine::Vec3{1.0f}, kSeconds);
}

void Hide(const engine::Ref<engine::GameObject>& canvas) {
  engine::GameObject* object = canvas.get();
  if (!object) return;
  engine::tween::KillAll(object->transform());
  // Holds the reference, not the raw pointer: the canvas may be destroyed during the half second,
  // so it is looked up again.
  engine::tween::Scale(object->transform(), engine::Vec3{0.0f}, kSeconds).OnComplete([canvas] {
    if (engine::GameObject* o = canvas.get()) o->SetActive(false);
  });
}

}  // namespace counterdisplay
