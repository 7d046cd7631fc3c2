/*
 * Holds a scene node's own state and tells the scene when that state changes, so that the scene
 * can wake or silence components.
 */
#include "engine/scene/GameObject.h"

#include <cassert>
#include <string>

#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::Log("Layer " + std::to_string(layer) + " of \"" + name_ +
               "\" is outside 0..31; the layer stays " + std::to_string(layer_));
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // The scene works out the effect on this object and its descendants.
  scene_->RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
  static uint64_t nextSequence = 1;
  Component& c = *component;
  // The type's kept answers to GetComponent hold for components of exactly that type.
  assert(typeid(c) == *type.info);
  // These fields must be set before Attached, which reads the object's active flag and may run
  // Awake at once.
  c.gameObject_ = this;
  c.type_ = &type;
  c.sequence_ = nextSequence++;
  components_.push_back(std::move(component));
  scene_->Attached(c);
}

}  // namespace engine
