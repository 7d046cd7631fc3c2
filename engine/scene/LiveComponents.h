#pragma once
// The enabled components of one type, kept as they are enabled and disabled so
// that a per-frame look-up needs no scene search. Held in creation order, so
// look-ups that take the first match choose the same one every run. A type keeps
// one as a static and calls Add from OnEnable, Remove from OnDisable.

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Scene;

template <class T>
class LiveComponents {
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

  // Those of `scene`, skipping any destroyed this frame (their OnDisable comes at
  // the frame's end, but for the game they are gone).
  std::vector<T*> Of(const Scene& scene) const {
    std::vector<T*> out;
    for (const Ref<T>& ref : live_)
      if (T* c = InScene(ref, scene)) out.push_back(c);
    return out;
  }

  // The first of `scene` that `match` accepts, or nullptr.
  template <class Match>
  T* Find(const Scene& scene, Match&& match) const {
    for (const Ref<T>& ref : live_)
      if (T* c = InScene(ref, scene); c && match(*c)) return c;
    return nullptr;
  }

 private:
  static bool Gone(const Ref<T>& c) { return !c.get(); }
  static T* InScene(const Ref<T>& ref, const Scene& scene) {
    T* c = ref.get();
    return c && !c->destroying() && &c->scene() == &scene ? c : nullptr;
  }
  std::vector<Ref<T>> live_;
};

}  // namespace engine
