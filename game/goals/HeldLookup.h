#pragma once
// Scene searches done once: the component a Ref holds while it lives and stays
// active, otherwise the scene's first one, as FindObjectOfType finds it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

template <class T>
T* HeldOrFound(engine::Ref<T>& held, const engine::Scene& scene) {
  T* t = held.get();
  if (t && !t->destroying() && &t->scene() == &scene && t->gameObject().activeInHierarchy())
    return t;
  held = scene.FindObjectOfType<T>();
  return held.get();
}
