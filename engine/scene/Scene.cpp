/*
 * Owns the objects of a scene and drives their components through each frame. Attaching, enabling
 * or activating leads to Activate, which runs Awake and OnEnable and queues Start; RunStarts then
 * calls Start and enters the component in the lists that the fixed, update and late phases walk.
 * Destroy only marks and queues, and RunEndOfFrame does the removal, so the raw pointers in those
 * lists stay valid during a walk. Hooks may call back into the scene, which is why state flags are
 * set before a hook runs.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/MissingReference.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Lower executionOrder first, then lower sequence: order -5 with sequence 9 runs before order 0
// with sequence 2. Attach gives each component its own sequence, so only a component compared with
// itself ties.
bool RunsBefore(const Component* a, const Component* b) {
  const int oa = a->type().executionOrder;
  const int ob = b->type().executionOrder;
  return oa != ob ? oa < ob : a->sequence() < b->sequence();
}

void ReportMissingIn(const Component& c, const char* hook) {
  ReportMissingReference(std::string(hook) + " of \"" + c.gameObject().name() + "\"");
}

// Calls a hook of `c`; a missing reference ends that call only.
template <class F>
void Dispatch(const Component& c, const char* hook, F&& call) {
  // Only MissingReference is caught; other exceptions pass on to the caller.
  try {
    call();
  } catch (const MissingReference&) {
    ReportMissingIn(c, hook);
  }
}

// A parent comes before its children, and Remove calls its hooks in this order; executionOrder
// plays no part in teardown.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Unloading here lets OnDisable and OnDestroy run while the scene's members still exist.
  Unload();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* object = owned.get();
  objects_.push_back(std::move(owned));
  // A parent from another scene is ignored and the object becomes a root. The links are set
  // directly instead of through Reparent, as a new object has no components to notify and can
  // simply copy the parent's active state.
  if (parent && &parent->gameObject().scene() == this) {
    object->transform_.parent_ = parent;
    object->transform_.Edited();
    parent->children_.push_back(&object->transform_);
    object->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  } else {
    roots_.push_back(&object->transform_);
  }
  return object;
}

GameObject* Scene::Find(std::string_view path) const {
  Transform* t = Transform::FindIn(roots_, path);
  return t ? &t->gameObject() : nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  // Objects are kept in creation order, so the oldest match wins.
  for (const auto& o : objects_) {
    if (!o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (!o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> Scene::objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_) {
    if (!o->destroying_) out.push_back(o.get());
  }
  return out;
}

// --- lifecycle -------------------------------------------------------------

void Scene::Attached(Component& c) {
  if (!c.gameObject_->activeInHierarchy_) return;  // wakes when the object is activated
  if (batchDepth_ > 0) {
    batchQueue_.push_back(&c);
    return;
  }
  Activate(c);
}

void Scene::Activate(Component& c) {
  if (dormant_ || c.destroying_ || !c.gameObject_->activeInHierarchy_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Dispatch(c, "Awake", [&] { c.Awake(); });
  }
  // Awake may have disabled, destroyed or deactivated the component, so everything is tested again
  // before OnEnable.
  if (c.enabled_ && !c.live_ && !c.destroying_ && c.gameObject_->activeInHierarchy_) {
    c.live_ = true;
    Dispatch(c, "OnEnable", [&] { c.OnEnable(); });
    QueueStart(c);
  }
}

void Scene::Deactivate(Component& c) {
  if (!c.live_) return;
  // Cleared before the hook, so disabling again from inside OnDisable stops at the test above.
  c.live_ = false;
  Dispatch(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::QueueStart(Component& c) {
  // Enabling, disabling and enabling again before RunStarts leaves a single entry in the queue.
  if (c.started_ || c.pendingStart_) return;
  c.pendingStart_ = true;
  pendingStart_.push_back(&c);
}

void Scene::EnabledChanged(Component& c) {
  if (c.destroying_) return;
  if (!c.enabled_) {
    Deactivate(c);
    return;
  }
  if (!c.gameObject_->activeInHierarchy_) return;
  if (batchDepth_ > 0 && !c.awoken_) return;  // the batch wakes it
  Activate(c);
}

void Scene::RefreshActive(GameObject& object) {
  const Transform* parent = object.transform_.parent_;
  const bool now = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // The walk stops where the outcome is unchanged. A child switched off by its own flag stays
  // inactive whatever its parent does, so its subtree is not visited.
  if (now == object.activeInHierarchy_) return;
  // Stored before the hooks and the recursion, because Activate and the children's own refresh
  // read it.
  object.activeInHierarchy_ = now;
  // Callbacks may add components or move children; walk what was there before.
  const size_t count = object.components_.size();
  for (size_t i = 0; i < count && i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (now) {
      if (batchDepth_ > 0) {
        batchQueue_.push_back(&c);
      } else {
        Activate(c);
      }
    } else {
      // Counted for live and idle components alike, whereas disabling a single component through
      // EnabledChanged leaves the count as it is.
      ++c.deactivations_;
      Deactivate(c);
    }
  }
  const std::vector<Transform*> children = object.transform_.children_;
  for (Transform* child : children) {
    // A callback may have moved this child elsewhere; Reparent has then already refreshed it under
    // its new parent.
    if (child->parent_ == &object.transform_) RefreshActive(child->gameObject());
  }
}

void Scene::Reparent(Transform& child, Transform* parent) {
  if (child.parent_ == parent) {
    // Already there: SetParent still moves it to the end, like a fresh append.
    child.SetAsLastSibling();
    return;
  }
  if (child.parent_) {
    child.Detach();
  } else {
    std::erase(roots_, &child);
  }
  if (parent) {
    child.parent_ = parent;
    parent->children_.push_back(&child);
  } else {
    roots_.push_back(&child);
  }
  child.Edited();
  // The active state depends on the parent, so moving an object from an active parent to an
  // inactive one disables its components here.
  RefreshActive(child.gameObject());
}

Scene::ActivationBatch::ActivationBatch(Scene& scene) : scene_(scene) {
  ++scene_.batchDepth_;
}

Scene::ActivationBatch::~ActivationBatch() {
  // Batches nest and only the outermost one flushes: with two open, closing the inner takes the
  // depth from 2 to 1 and nothing wakes yet.
  if (--scene_.batchDepth_ == 0) scene_.FlushBatch();
}

void Scene::FlushBatch() {
  while (!batchQueue_.empty()) {
    std::vector<Component*> queue;
    queue.swap(batchQueue_);
    std::stable_sort(queue.begin(), queue.end(), RunsBefore);
    // Sorting puts repeats side by side. A component added during the batch whose object is then
    // switched off and on is queued twice, but is activated from this list once.
    queue.erase(std::unique(queue.begin(), queue.end()), queue.end());
    // Activate tests the state afresh, so a component whose object was switched off after queueing
    // is passed over.
    for (Component* c : queue) Activate(*c);
  }
}

// --- frame phases ----------------------------------------------------------

void Scene::RunStarts() {
  // Components that become live during this phase start next frame.
  std::vector<Component*> starting;
  starting.swap(pendingStart_);
  std::stable_sort(starting.begin(), starting.end(), RunsBefore);
  for (Component* c : starting) {
    // Cleared even if Start is skipped below, so a component disabled while waiting can be queued
    // again when it is next enabled.
    c->pendingStart_ = false;
    if (c->started_ || !c->live_ || c->destroying_) continue;
    c->started_ = true;
    Dispatch(*c, "Start", [&] { c->Start(); });
    // Joining the per-frame lists only once started keeps Start before the first
    // FixedUpdate and Update. Only types that override a hook are listed for it.
    const ComponentType& type = c->type();
    // Appends, and asks for a sort only when the newcomer belongs before the current last entry.
    // After orders 0 and 10, adding 5 marks the list dirty, while another 10 with a later sequence
    // does not. RunPhase sorts before its next walk.
    auto join = [c](PhaseList& list, bool& dirty) {
      if (!list.empty() && RunsBefore(c, list.back())) dirty = true;
      list.push_back(c);
    };
    if (type.hasFixedUpdate) join(fixedUpdate_, fixedDirty_);
    if (type.hasUpdate) join(update_, updateDirty_);
    if (type.hasLateUpdate) join(lateUpdate_, lateDirty_);
  }
}

template <class Hook>
void Scene::RunPhase(PhaseList& list, bool& dirty, Hook hook, const char* name) {
  if (dirty) {
    std::stable_sort(list.begin(), list.end(), RunsBefore);
    dirty = false;
  }
  // The list only grows in RunStarts and shrinks in the sweep, so it stays put
  // while walking.
  Component* const* items = list.data();
  const size_t count = list.size();
  size_t i = 0;
  // One try around the walk instead of one per call; a missing reference ends
  // that component's call only, and the walk goes on after it.
  while (i < count) {
    try {
      for (; i < count; ++i) {
        Component& c = *items[i];
        // A component joins its lists once, at Start, and stays there while disabled. Skipping it
        // here lets it resume in its old place when enabled again.
        if (c.live_ && !c.destroying_) hook(c);
      }
    } catch (const MissingReference&) {
      ReportMissingIn(*items[i], name);
      // The index lives outside the try, so it still names the component that threw. With five
      // entries and a throw at 3, the walk resumes at 4; without this step the same call would run
      // again.
      ++i;
    }
  }
}

void Scene::RunFixedUpdate() {
  RunPhase(
      fixedUpdate_, fixedDirty_, [](Component& c) { c.FixedUpdate(); }, "FixedUpdate");
}
void Scene::RunPhysicsStep(float seconds) {
  if (physics_) physics_->Step(seconds);
}

void Scene::RunUpdate() {
  RunPhase(
      update_, updateDirty_, [](Component& c) { c.Update(); }, "Update");
}
void Scene::RunLateUpdate() {
  RunPhase(
      lateUpdate_, lateDirty_, [](Component& c) { c.LateUpdate(); }, "LateUpdate");
}

std::vector<Component*> Scene::AwakeComponents() const {
  std::vector<Component*> all;
  for (const auto& o : objects_) {
    for (const auto& c : o->components_) {
      // Having been awoken is enough: disabled components and those on inactive objects are told
      // too.
      if (c->awoken_ && !c->destroying_) all.push_back(c.get());
    }
  }
  std::stable_sort(all.begin(), all.end(), RunsBefore);
  return all;
}

void Scene::RunApplicationQuit() {
  for (Component* c : AwakeComponents()) {
    Dispatch(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  }
}

void Scene::RunApplicationPause(bool paused) {
  for (Component* c : AwakeComponents()) {
    Dispatch(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
}

void Scene::RunApplicationFocus(bool focused) {
  for (Component* c : AwakeComponents()) {
    Dispatch(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
  }
}

// --- destruction -----------------------------------------------------------

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroying_ || object->scene_ != this) return;
  // Marked at once, subtree and all, so no later phase of this frame runs them.
  std::vector<GameObject*> subtree;
  CollectSubtree(*object, subtree);
  for (GameObject* o : subtree) {
    o->destroying_ = true;
    for (auto& c : o->components_) c->destroying_ = true;
  }
  // Only the top object is queued, as the sweep collects the subtree again from it.
  destroyObjects_.emplace_back(object);
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds <= 0.0f) return Destroy(object);
  // Nothing is marked yet, so the object runs on until the end of the first frame that reaches the
  // due time: a delay of 2 requested at 10 is due at 12.
  delayed_.push_back({Ref<GameObject>(object), {}, Time::time() + delaySeconds});
}

void Scene::Destroy(Component* component) {
  // The scene is reached through the game object, so the component must already be attached.
  if (!component || component->destroying_ || &component->scene() != this) return;
  component->destroying_ = true;
  destroyComponents_.emplace_back(component);
}

void Scene::Destroy(Component* component, float delaySeconds) {
  if (!component) return;
  if (delaySeconds <= 0.0f) return Destroy(component);
  delayed_.push_back({{}, Ref<Component>(component), Time::time() + delaySeconds});
}

void Scene::RunEndOfFrame() {
  if (!delayed_.empty()) {
    const double now = Time::time();
    std::vector<Delayed> due;
    std::erase_if(delayed_, [&](Delayed& d) {
      // The target went some other way in the meantime, so the entry is dropped without waiting
      // for its time.
      if (!d.object && !d.component) return true;
      if (d.due > now) return false;
      due.push_back(d);
      return true;
    });
    for (Delayed& d : due) {
      if (d.object) Destroy(d.object.get());
      if (d.component) Destroy(d.component.get());
    }
  }
  // Comes after the delayed requests, so those due now are removed in this same frame.
  SweepDestroyed();
}

void Scene::SweepDestroyed() {
  // OnDestroy may destroy more; keep sweeping until nothing is left to remove.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Ref<GameObject>> objectRefs;
    std::vector<Ref<Component>> componentRefs;
    objectRefs.swap(destroyObjects_);
    componentRefs.swap(destroyComponents_);

    std::vector<GameObject*> dying;
    for (auto& ref : objectRefs) {
      if (GameObject* o = ref.get()) {
        // A child whose parent also goes is taken with the parent's subtree.
        bool ancestorDying = false;
        for (Transform* t = o->transform_.parent_; t; t = t->parent_) {
          if (t->gameObject().destroying_) ancestorDying = true;
        }
        if (!ancestorDying) CollectSubtree(*o, dying);
      }
    }
    std::vector<Component*> dyingComponents;
    for (auto& ref : componentRefs) {
      if (Component* c = ref.get()) {
        // Remove gathers the components of dying objects itself; listing one here as well would
        // call its OnDestroy twice.
        if (!c->gameObject_->destroying_) dyingComponents.push_back(c);
      }
    }
    Remove(dying, dyingComponents);
  }
}

void Scene::Remove(std::vector<GameObject*>& dying, std::vector<Component*>& dyingComponents) {
  // Marks again because children attached since Destroy were not marked then, and Unload passes
  // objects that may never have been marked.
  for (GameObject* o : dying) o->destroying_ = true;
  std::vector<Component*> all = dyingComponents;
  for (GameObject* o : dying) {
    for (auto& c : o->components_) all.push_back(c.get());
  }
  // A separate pass from OnDestroy, so each OnDisable in the group runs before the first
  // OnDestroy.
  for (Component* c : all) {
    c->destroying_ = true;
    ++c->deactivations_;
    if (c->live_) {
      c->live_ = false;
      Dispatch(*c, "OnDisable", [&] { c->OnDisable(); });
    }
  }
  for (Component* c : all) {
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) Dispatch(*c, "OnDestroy", [&] { c->OnDestroy(); });
  }
  // Refs read empty from here on; nothing is freed until the lists are clean.
  for (Component* c : all) c->Expire();
  for (GameObject* o : dying) o->Expire();

  // The mark alone is not enough: a component destroyed by one of the hooks above is marked but
  // still alive, and stays listed until its own removal.
  auto gone = [](Component* c) { return c->destroying_ && !c->anchor()->alive; };
  std::erase_if(fixedUpdate_, gone);
  std::erase_if(update_, gone);
  std::erase_if(lateUpdate_, gone);
  std::erase_if(pendingStart_, gone);
  std::erase_if(batchQueue_, gone);

  // Frees the components destroyed on their own; those of dying objects are freed together with
  // their object.
  for (Component* c : dyingComponents) {
    std::erase_if(c->gameObject_->components_,
                  [c](const std::unique_ptr<Component>& owned) { return owned.get() == c; });
  }
  bool rootsGo = false;
  for (GameObject* o : dying) {
    Transform& t = o->transform_;
    // A parent that goes in this same sweep is already expired and takes its children.
    if (t.parent_ && t.parent_->gameObject().anchor()->alive) {
      t.Detach();
    } else if (!t.parent_) {
      rootsGo = true;
    }
  }
  // In one pass: erasing each root on its own made unloading a big scene quadratic.
  if (rootsGo) {
    std::erase_if(roots_, [](Transform* t) { return !t->gameObject().anchor()->alive; });
  }
  // Comes last because the steps above still follow parent and root pointers into these objects.
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) {
    return o->destroying_ && !o->anchor()->alive;
  });
}

// Removes everything at once instead of waiting for the end of the frame.
void Scene::Unload() {
  std::vector<GameObject*> dying;
  const std::vector<Transform*> roots = roots_;
  for (Transform* root : roots) CollectSubtree(root->gameObject(), dying);
  std::vector<Component*> none;
  Remove(dying, none);
  // Requests still queued can be dropped: their targets are already gone or are taken by the
  // repeat below.
  destroyObjects_.clear();
  destroyComponents_.clear();
  delayed_.clear();
  // Anything created by OnDestroy during the unload goes too.
  if (!objects_.empty()) Unload();
}

}  // namespace engine
