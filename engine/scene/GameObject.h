#pragma once
// A named node of the scene: tag, layer, active flag, a Transform, and the
// components attached to it. Created and owned by a Scene.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class GameObject : public Object {
 public:
  static constexpr int kLayerCount = 32;

  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // 0..31; anything else is refused with a log line and leaves the layer as it was.
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // True from Destroy until the end of the frame, when it is removed.
  bool destroying() const { return destroying_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned), ComponentType::Of<T>());
    return raw;
  }
  // For factories that only know the type at run time (content loading).
  Component* AddComponent(std::unique_ptr<Component> component, const ComponentType& type) {
    Component* raw = component.get();
    Attach(std::move(component), type);
    return raw;
  }

  // The first attached component that is a T (derived types included).
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroying_) continue;
      if (T* t = As<T>(*c)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroying_) continue;
      if (T* t = As<T>(*c)) out.push_back(t);
    }
    return out;
  }
  // Depth first, this object first. Inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then each parent up to the root.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // Every attached component in the order they were added, including ones being destroyed.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component, const ComponentType& type);
  // The component as a T, or nullptr; by its type's kept answer where T is a
  // component class (other classes, such as interfaces, by dynamic_cast).
  template <class T>
  static T* As(Component& c) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return c.type_->Is<T>(&c) ? static_cast<T*>(&c) : nullptr;
    } else {
      return dynamic_cast<T*>(&c);
    }
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) {
      child->gameObject().CollectInChildren(out, includeInactive);
    }
  }

  // The small fields fill the space before the transform's cache line.
  Scene* scene_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

inline Transform& Component::transform() const {
  return gameObject_->transform();
}
inline Scene& Component::scene() const {
  return gameObject_->scene();
}

}  // namespace engine
