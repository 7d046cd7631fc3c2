#pragma once
// Base of every behaviour attached to a GameObject. The runtime calls the
// lifecycle hooks below; a type only pays per frame for the per-frame hooks it
// overrides (see ComponentType).

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Component;
class GameObject;
struct Collision;
class Routine;
class RoutineHandle;
class Scene;
class Transform;

// A small number per class, handed out on first use: an index into the tables
// below instead of a comparison of type names.
size_t NextTypeKey();
template <class T>
size_t TypeKey() {
  static const size_t key = NextTypeKey();
  return key;
}

// What the scene needs to know about a component type, worked out once per type.
struct ComponentType {
  const std::type_info* info = nullptr;
  int executionOrder = 0;
  bool hasFixedUpdate = false;
  bool hasUpdate = false;
  bool hasLateUpdate = false;
  // Whether the type overrides any OnTrigger* / OnCollision* hook: the physics
  // world calls only those that do.
  bool hearsTriggers = false;
  bool hearsCollisions = false;
  // Calls a described method that takes no argument by name; false when the type
  // has none of that name (delayed calls by name use it).
  bool (*callByName)(Component&, std::string_view) = nullptr;

  template <class T>
  static const ComponentType& Of();

  // Whether a component of this type is a T, given one such component: the
  // dynamic_cast is asked once per pair of types and the answer kept, as it
  // depends on the types alone.
  template <class T>
  bool Is(const Component* component) const;

  // Is's kept answers (public only so that the type stays an aggregate).
  enum class Answer : uint8_t { Unknown, Yes, No };
  bool Learn(size_t key, bool yes) const;
  mutable std::vector<Answer> is_;  // by TypeKey of the type asked for
};

// A type can run its hooks before (negative) or after (positive) others by
// declaring `static constexpr int executionOrder = N;`.
template <class T>
constexpr int ExecutionOrderOf() {
  if constexpr (requires { T::executionOrder; }) {
    return T::executionOrder;
  } else {
    return 0;
  }
}

// Aligned, and its own fields packed into the first cache line beside the
// vtable pointer, so that a frame's dispatch reads one line of the base and a
// type's own fields start on the next.
class alignas(64) Component : public Object {
 public:
  // Lifecycle, in the order the runtime delivers it. Awake once, when the object is
  // first active; OnEnable at each activation; Start once, before the first
  // Update; OnDisable and OnDestroy when it goes.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  // The app went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The app's window gained (true) or lost (false) the input focus.
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // Physics notifications, delivered after each physics step to the live components
  // of both objects of a pair (and of the Rigidbody's object when a collider belongs
  // to a body on a parent). Triggers: any pair with at least one trigger collider.
  // Contacts: solid pairs where at least one side is a non-kinematic Rigidbody.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, on an object that is active in the hierarchy, and awake.
  bool isActiveAndEnabled() const { return live_; }
  bool started() const { return started_; }
  // True from Destroy until the end of the frame, when it is removed.
  bool destroying() const { return destroying_; }
  // Grows each time the object stops being active in the hierarchy or is
  // destroyed; timed routines end when it changes.
  uint32_t deactivations() const { return deactivations_; }
  const ComponentType& type() const { return *type_; }
  // Creation order, process-wide; the tie-break after the execution order.
  uint64_t sequence() const { return sequence_; }

  template <class T>
  T* GetComponent() const;

  // Timed routines run by the current Runtime (engine/routines/Routine.h; these
  // three are defined by engine/routines, which sits above the scene). A routine ends when it
  // returns, when stopped, or when this component is destroyed or its object deactivated (disabling
  // the component alone does not stop it). Starting one on an inactive object is refused with a log
  // line.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed calls of this component's own described methods by name, on scaled
  // time (seconds). They end when the component is destroyed.
  void Invoke(std::string_view method, float delay);
  // First call after `delay`, then every `interval` seconds (at most once a frame).
  void InvokeRepeating(std::string_view method, float delay, float interval);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

 private:
  friend class GameObject;
  friend class Scene;

  uint32_t deactivations_ = 0;
  bool enabled_ : 1 = true;
  bool awoken_ : 1 = false;
  bool started_ : 1 = false;
  bool live_ : 1 = false;
  bool pendingStart_ : 1 = false;
  bool destroying_ : 1 = false;
  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  uint64_t sequence_ = 0;
};

// The described methods of T (its own and its described bases') that take no
// argument, called by name.
template <class T>
bool CallDescribedMethod(Component& component, std::string_view name) {
  if constexpr (boost::describe::has_describe_members<T>::value) {
    using namespace boost::describe;
    using Methods = describe_members<T, mod_any_access | mod_function | mod_inherited>;
    bool found = false;
    boost::mp11::mp_for_each<Methods>([&](auto d) {
      if constexpr (std::is_invocable_v<decltype(d.pointer), T&>) {
        if (!found && name == d.name) {
          found = true;
          (static_cast<T&>(component).*d.pointer)();
        }
      }
    });
    return found;
  } else {
    return false;
  }
}

template <class T>
const ComponentType& ComponentType::Of() {
  static_assert(std::is_base_of_v<Component, T>);
  static const ComponentType type{
      &typeid(T),
      ExecutionOrderOf<T>(),
      !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>,
      !std::is_same_v<decltype(&T::Update), void (Component::*)()>,
      !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>,
      !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
          !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)> ||
          !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>,
      !std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)> ||
          !std::is_same_v<decltype(&T::OnCollisionStay), void (Component::*)(const Collision&)> ||
          !std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)>,
      &CallDescribedMethod<T>,
      {},
  };
  return type;
}

template <class T>
bool ComponentType::Is(const Component* component) const {
  const size_t key = TypeKey<T>();
  if (key < is_.size() && is_[key] != Answer::Unknown) return is_[key] == Answer::Yes;
  return Learn(key, dynamic_cast<const T*>(component) != nullptr);
}

}  // namespace engine
