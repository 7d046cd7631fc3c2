#pragma once
// Weak references to scene objects and components. A Ref reads as empty once its
// target has been destroyed (at the end of the frame that destroyed it), so game
// code keeps Refs across frames, never raw pointers.

#include <cstdint>
#include <memory>

#include "engine/scene/MissingReference.h"

namespace engine {

// Shared by a scene thing and every Ref to it; cleared when the thing is destroyed.
struct Anchor {
  bool alive = true;
};

// Base of everything a Ref can point at.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the process; later objects have larger ids.
  uint64_t instanceId() const { return id_; }
  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

 protected:
  // Called by the owner when the thing stops existing for the game.
  void Expire() { anchor_->alive = false; }

 private:
  uint64_t id_;
  std::shared_ptr<Anchor> anchor_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) anchor_ = target->anchor();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
  // Following an empty Ref throws MissingReference (see MissingReference.h).
  T* operator->() const { return &**this; }
  T& operator*() const {
    // An anchor is only ever taken from a target, so a live one implies ptr_.
    if (!anchor_ || !anchor_->alive) throw MissingReference();
    return *ptr_;
  }
  explicit operator bool() const { return get() != nullptr; }
  // True for a Ref that once pointed at something which is gone now.
  bool expired() const { return anchor_ && !anchor_->alive; }
  void Reset() {
    ptr_ = nullptr;
    anchor_.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Anchor> anchor_;
};

}  // namespace engine
