#pragma once
// Calls of a component's own methods by name after a delay, once or repeatedly,
// on scaled time (Component::Invoke and friends). The scene owns the queue; the
// Runtime runs it after Update each frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Component;

class DelayedCalls {
 public:
  // `interval` < 0: once. Otherwise repeats every `interval` seconds after the
  // first call; at most one call per frame, so a repeat of 0 runs every frame.
  void Add(Component& target, std::string_view method, double due, float interval);
  void Cancel(const Component& target);
  void Cancel(const Component& target, std::string_view method);
  bool IsPending(const Component& target, std::string_view method) const;
  bool IsPending(const Component& target) const;
  size_t size() const { return calls_.size(); }

  // Runs every call due at `now` (seconds of scaled time). Calls added while it
  // runs wait for the next frame. A call whose component is gone, or whose type
  // has no such method, is dropped with one log line.
  void Run(double now);

 private:
  struct Call {
    Ref<Component> target;
    const Component* owner;  // identity for cancelling; never dereferenced
    std::string method;
    double due;
    float interval;
    uint64_t id;
  };
  std::vector<Call> calls_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
