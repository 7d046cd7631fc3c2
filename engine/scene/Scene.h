#pragma once
// A scene owns its GameObjects and drives their components through the frame
// phases that the Runtime calls in order. Nothing is freed during a frame:
// destroyed objects are swept at its end, so pointers taken within one frame stay
// valid until then (Refs are for keeping things across frames).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/DelayedCalls.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveComponents.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name = "");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  // A new active object at the origin, under `parent` or at the root.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);

  // By a "/"-separated path of names from the root ("Canvas/Shop/Button[1]" picks the
  // second "Button" child); inactive objects are found too.
  GameObject* Find(std::string_view path) const;
  // The first / every object that is active in the hierarchy and carries the tag.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroying_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (o->destroying_ || (!includeInactive && !o->activeInHierarchy_)) continue;
      for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }

  std::span<Transform* const> roots() const { return roots_; }
  // Every live object in creation order.
  std::vector<GameObject*> objects() const;
  size_t objectCount() const { return objects_.size(); }

  // Takes effect at the end of the frame (or, with a delay in seconds of scaled
  // time, at the end of the first frame whose time reaches it). Children go too.
  void Destroy(GameObject* object);
  void Destroy(GameObject* object, float delaySeconds);
  void Destroy(Component* component);
  void Destroy(Component* component, float delaySeconds);
  // Destroys everything now, delivering OnDisable and OnDestroy.
  void Unload();

  // While a batch lives, components created or activated wait; when the outermost
  // batch ends they get Awake and OnEnable in execution order. Loading and cloning
  // use it so that a whole hierarchy exists before any of it wakes.
  class ActivationBatch {
   public:
    explicit ActivationBatch(Scene& scene);
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;

   private:
    Scene& scene_;
  };

  // What a higher module keeps per scene and steps with it: the physics world
  // (engine/physics/PhysicsWorld.h, made on first use by PhysicsWorld::Of). It
  // outlives the scene's objects.
  class System {
   public:
    virtual ~System() = default;
    // One fixed step of `seconds`, right after FixedUpdate.
    virtual void Step(float seconds) = 0;
  };
  System* physics() const { return physics_.get(); }
  void SetPhysics(std::unique_ptr<System> physics) { physics_ = std::move(physics); }

  // A dormant scene never wakes its components (no Awake, OnEnable, Start): it
  // holds templates, or a scene whose loading failed half-way.
  void SetDormant(bool dormant) { dormant_ = dormant; }
  bool dormant() const { return dormant_; }

  DelayedCalls& delayedCalls() { return delayedCalls_; }

  // The scene's enabled components of type T, for types that keep such a list
  // (Camera, the game's goal sources). Made on first use; each scene has its own.
  template <class T>
  LiveComponents<T>& live() {
    return LiveOf<T>();
  }
  template <class T>
  const LiveComponents<T>& live() const {
    return LiveOf<T>();
  }

  // Frame phases, called by the Runtime in the order of a frame.
  void RunStarts();
  void RunFixedUpdate();
  // One physics step of `seconds` (the fixed delta), right after FixedUpdate.
  void RunPhysicsStep(float seconds);
  void RunUpdate();
  void RunLateUpdate();
  void RunEndOfFrame();
  void RunApplicationQuit();
  void RunApplicationPause(bool paused);
  void RunApplicationFocus(bool focused);

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  using PhaseList = std::vector<Component*>;
  struct Delayed {
    Ref<GameObject> object;
    Ref<Component> component;
    double due;
  };

  template <class T>
  LiveComponents<T>& LiveOf() const {
    const size_t key = TypeKey<T>();
    if (key >= liveLists_.size()) liveLists_.resize(key + 1);
    auto& list = liveLists_[key];
    if (!list) list = std::make_unique<LiveComponents<T>>();
    return static_cast<LiveComponents<T>&>(*list);
  }
  void Attached(Component& c);
  void Activate(Component& c);
  void Deactivate(Component& c);
  void EnabledChanged(Component& c);
  void RefreshActive(GameObject& object);
  void Reparent(Transform& child, Transform* parent);
  void QueueStart(Component& c);
  void FlushBatch();
  // `hook` calls the phase's method on a component.
  template <class Hook>
  void RunPhase(PhaseList& list, bool& dirty, Hook hook, const char* name);
  // Every awake component that is not being destroyed, in execution order.
  std::vector<Component*> AwakeComponents() const;
  void SweepDestroyed();
  void Remove(std::vector<GameObject*>& dying, std::vector<Component*>& dyingComponents);

  std::string name_;
  // Declared before the objects so that it outlives them.
  std::unique_ptr<System> physics_;
  // Also before the objects: their OnDisable, as they go, still finds them. A
  // cache beside the objects, so a const scene makes one on first use too.
  mutable std::vector<std::unique_ptr<LiveList>> liveLists_;  // by TypeKey
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;

  PhaseList fixedUpdate_, update_, lateUpdate_;
  bool fixedDirty_ = false, updateDirty_ = false, lateDirty_ = false;
  std::vector<Component*> pendingStart_;

  int batchDepth_ = 0;
  std::vector<Component*> batchQueue_;

  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<Delayed> delayed_;
  DelayedCalls delayedCalls_;
  bool dormant_ = false;
};

// Shorthands for the scene the object lives in.
inline void Destroy(GameObject* object) {
  if (object) object->scene().Destroy(object);
}
inline void Destroy(GameObject* object, float delaySeconds) {
  if (object) object->scene().Destroy(object, delaySeconds);
}
inline void Destroy(Component* component) {
  if (component) component->scene().Destroy(component);
}
inline void Destroy(Component* component, float delaySeconds) {
  if (component) component->scene().Destroy(component, delaySeconds);
}

}  // namespace engine
