#pragma once
// What a clone maps: every object and component of the copied hierarchy to its
// copy. References into the hierarchy follow the map; others are kept.

#include <type_traits>
#include <unordered_map>

#include "engine/reflect/CloneContext.h"
#include "engine/scene/Ref.h"

namespace engine {

class EventHook;
class Transform;

class SceneCloneContext : public CloneContext {
 public:
  // The scene context running `ctx`; throws std::logic_error when there is none.
  static const SceneCloneContext& Of(const CloneContext& ctx);

  void Map(const Object& from, Object& to) { map_[&from] = &to; }
  // The copy of `from`, or nullptr when it is outside the cloned hierarchy.
  Object* Mapped(const Object* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? nullptr : it->second;
  }
  Transform* MappedTransform(const Transform* from) const;

  template <class T>
  Ref<T> Remap(const Ref<T>& from) const {
    T* target = from.get();
    if (!target) return from;
    if constexpr (std::is_same_v<T, Transform>) {
      if (Transform* copy = MappedTransform(target)) return Ref<T>(copy);
    } else {
      if (Object* copy = Mapped(target)) return Ref<T>(static_cast<T*>(copy));
    }
    return from;
  }

  // Copies the persistent calls (pointed at copies where their targets were
  // copied) and not the listeners code added.
  void CloneHook(const EventHook& from, EventHook& to) const;

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
