/*
 * Turns live objects and components into the text references that content uses. A path is built
 * from the object upwards, and a step gets an index only when live siblings share the name, which
 * is what FindObject needs to pick one. Components follow the same scheme after the colon, counted
 * by type within their object. ObjectRef asks TemplateName first, so a template root is referred
 * to by name and not by path.
 */
#include "engine/scene/SceneWriteContext.h"

#include <span>
#include <stdexcept>
#include <typeindex>

#include "engine/scene/Scene.h"

namespace engine {

namespace {

// The name of `object` as a path step: "Name", or "Name[k]" when siblings share it.
std::string Step(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  std::span<Transform* const> siblings = parent ? parent->children() : object.scene().roots();
  // For siblings A, B, A the last one ends with index 1 and count 2, giving "A[1]"; B has count 1
  // and stays "B".
  int index = 0, count = 0;
  for (Transform* t : siblings) {
    const GameObject& s = t->gameObject();
    if (s.destroying() || s.name() != object.name()) continue;
    if (&s == &object) index = count;
    ++count;
  }
  return count > 1 ? object.name() + "[" + std::to_string(index) + "]" : object.name();
}

}  // namespace

const SceneWriteContext& SceneWriteContext::Of(const WriteContext& ctx) {
  const auto* scene = dynamic_cast<const SceneWriteContext*>(&ctx);
  if (!scene) throw std::logic_error("writing a scene reference needs a SceneWriteContext");
  return *scene;
}

std::string SceneWriteContext::PathOf(const GameObject& object) {
  std::string path = Step(object);
  for (const Transform* t = object.transform().parent(); t; t = t->parent())
    path = Step(t->gameObject()) + "/" + path;
  return path;
}

std::string SceneWriteContext::ComponentPath(const Component& component) const {
  const std::type_index type(typeid(component));
  int index = 0, count = 0;
  for (const auto& c : component.gameObject().components()) {
    const Component& each = *c;
    // Compares exact types, so a component of a derived class does not shift the index of its
    // base.
    if (each.destroying() || std::type_index(typeid(each)) != type) continue;
    if (c.get() == &component) index = count;
    ++count;
  }
  std::string reference = PathOf(component.gameObject()) + ":" + TypeName(typeid(component));
  if (count > 1) reference += "[" + std::to_string(index) + "]";
  return reference;
}

nlohmann::json SceneWriteContext::ObjectRef(const GameObject* object) const {
  if (!object) return nullptr;
  const std::string name = TemplateName(object);
  if (!name.empty()) return {{"template", name}};
  return {{"object", PathOf(*object)}};
}

nlohmann::json SceneWriteContext::ComponentRef(const Component* component) const {
  if (!component) return nullptr;
  return {{"component", ComponentPath(*component)}};
}

// Reports no template, so ObjectRef writes paths unless a derived context overrides this.
std::string SceneWriteContext::TemplateName(const GameObject*) const {
  return {};
}

}  // namespace engine
