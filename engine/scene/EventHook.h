#pragma once
// A designer-wired list of calls with no arguments that a component invokes (a
// button's click, a zone's enter). Persistent calls come from content and name a
// target component, a method and its arguments ("arg" for one, "args" for a
// list); listeners are added by code. Invoke runs the persistent calls, then the
// listeners, each in order; a call whose target, or an object or component it
// passes, is gone is skipped.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

// A method call bound from content, for any component of the method's type:
// `self` finds in the component the object the method is called on.
struct BoundCall {
  std::shared_ptr<const BoundMethod> method;
  void* (*self)(Component&) = nullptr;

  explicit operator bool() const { return method != nullptr; }
  void Call(Component& target) const { method->Call(self(target)); }
  // The same call with the objects and components it passes pointed into a clone.
  BoundCall Remapped(const CloneContext& ctx) const { return {method->Remapped(ctx), self}; }
};

class EventHook {
 public:
  struct PersistentCall {
    std::shared_ptr<Anchor> target;  // the target's liveness
    std::function<void()> call;      // bound by the content loader
    // As written in content, kept for writing back and for cloning.
    std::string targetPath;  // "Path/To/Obj:Type"
    std::string method;
    nlohmann::json argument;   // "arg"; null when not given
    nlohmann::json arguments;  // "args"; null when not given
    // The component called, and the same call for another target of its type, so
    // a clone can point the call at its copy.
    Ref<Object> targetObject;
    BoundCall callOn;
  };

  void AddPersistentCall(PersistentCall call) { persistent_.push_back(std::move(call)); }
  const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
  std::vector<PersistentCall>& persistentCalls() { return persistent_; }
  void ClearPersistentCalls() { persistent_.clear(); }

  // Returns an id for RemoveListener.
  int AddListener(std::function<void()> listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke() const {
    // Copies, so a call may add or remove listeners without breaking the walk.
    const auto persistent = persistent_;
    for (const auto& p : persistent) {
      if (p.call && (!p.target || p.target->alive)) Guarded("an event hook", p.call);
    }
    const auto listeners = listeners_;
    for (const auto& l : listeners) Guarded("an event hook listener", l.fn);
  }

 private:
  struct Listener {
    int id;
    std::function<void()> fn;
  };
  std::vector<PersistentCall> persistent_;
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
