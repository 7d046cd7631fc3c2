#pragma once
// The managers' singleton convention: `Instance()` returns the registered
// manager; when none is registered, or it has been destroyed, it creates an
// empty scene object with the manager's name, attaches a new manager (which
// registers itself when enabled) and returns it. Every manager registers itself
// in OnEnable, replacing an earlier registration.

#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* registered = instance.get()) return registered;
    engine::GameObject* object = engine::Runtime::Current()->scene().CreateObject(T::kObjectName);
    T* created = object->AddComponent<T>();
    instance = created;
    return created;
  }

  void OnEnable() override { instance = static_cast<T*>(this); }

  static inline engine::Ref<T> instance;
};
