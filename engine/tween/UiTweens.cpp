/*
 * Builds UI tweens on the getter and setter form of To, with lambdas that read and write one field
 * of the component. Each is given the anchor of the component's transform, so it counts as a tween
 * of that object.
 */
#include "engine/tween/UiTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::tween {

namespace {

// Reads and writes through a weak reference: the object may outlive the
// component, and the tween is keyed to the object.
template <class T>
Tween ColorOf(T& target, engine::Color to, float duration) {
  Ref<T> ref(&target);
  return To([ref] { return ref ? ref->color : engine::Color{}; },
            [ref](engine::Color c) {
              if (ref) ref->color = c;
            },
            to, duration, target.transform().anchor());
}

// Only color.a is written. A Color tween on the same control writes alpha too; with both running,
// the one made later has the last word in a frame.
template <class T>
Tween AlphaOf(T& target, float alpha, float duration) {
  Ref<T> ref(&target);
  return To([ref] { return ref ? ref->color.a : 0.0f; },
            [ref](float a) {
              if (ref) ref->color.a = a;
            },
            alpha, duration, target.transform().anchor());
}

}  // namespace

Tween Color(Image& target, engine::Color to, float duration) {
  return ColorOf(target, to, duration);
}
Tween Color(Text& target, engine::Color to, float duration) {
  return ColorOf(target, to, duration);
}
Tween Fade(Image& target, float alpha, float duration) {
  return AlphaOf(target, alpha, duration);
}
Tween Fade(Text& target, float alpha, float duration) {
  return AlphaOf(target, alpha, duration);
}

// Nothing is clamped here: Incremental loops from 0 to 0.4 go on to 0.8 and 1.2.
Tween FillAmount(Image& target, float to, float duration) {
  Ref<Image> ref(&target);
  return To([ref] { return ref ? ref->fillAmount : 0.0f; },
            [ref](float f) {
              if (ref) ref->fillAmount = f;
            },
            to, duration, target.transform().anchor());
}

}  // namespace engine::tween
