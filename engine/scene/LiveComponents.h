#pragma once
// The enabled components of one type in one scene, kept as they are enabled and
// disabled so that a per-frame look-up needs no scene search. Held in creation
// order, so look-ups that take the first match choose the same one every run.
// The scene holds one per type (Scene::live<T>()); a type calls Add from
// OnEnable and Remove from OnDisable.

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// What the scene keeps the lists of every type as.
class LiveList {
 public:
  virtual ~LiveList() = default;
};

template <class T>
class LiveComponents final : public LiveList {
 public:
  void Add(T* component) {
    std::erase_if(live_, Gone);
    const auto at = std::upper_bound(
        live_.begin(), live_.end(), component->sequence(),
        [](uint64_t s, const Ref<T>& other) { return s < other.get()->sequence(); });
    live_.insert(at, Ref<T>(component));
  }

  void Remove(T* component) {
    std::erase_if(live_, [component](const Ref<T>& c) { return Gone(c) || c.get() == component; });
  }

  // Skipping any destroyed this frame (their OnDisable comes at the frame's end,
  // but for the game they are gone).
  std::vector<T*> All() const {
    std::vector<T*> out;
    for (const Ref<T>& ref : live_)
      if (T* c = Present(ref)) out.push_back(c);
    return out;
  }

  // The first that `match` accepts, or nullptr.
  template <class Match>
  T* Find(Match&& match) const {
    for (const Ref<T>& ref : live_)
      if (T* c = Present(ref); c && match(*c)) return c;
    return nullptr;
  }

 private:
  static bool Gone(const Ref<T>& c) { return !c.get(); }
  static T* Present(const Ref<T>& ref) {
    T* c = ref.get();
    return c && !c->destroying() ? c : nullptr;
  }
  std::vector<Ref<T>> live_;
};

}  // namespace engine
