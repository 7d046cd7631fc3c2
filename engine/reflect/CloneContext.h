#pragma once
// What a clone maps: every object and component of the copied hierarchy to its
// copy. References into the hierarchy follow the map; others are kept.

#include <unordered_map>

#include "engine/scene/Ref.h"

namespace engine {

class EventHook;
class GameObject;
class Transform;
class TypeRegistry;

class CloneContext {
 public:
  explicit CloneContext(const TypeRegistry& registry) : registry_(&registry) {}

  const TypeRegistry& registry() const { return *registry_; }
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
  const TypeRegistry* registry_;
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
