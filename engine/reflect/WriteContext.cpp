#include "engine/reflect/WriteContext.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// The name of `object` as a path step: "Name", or "Name[k]" when siblings share it.
std::string Step(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  std::span<Transform* const> siblings = parent ? parent->children() : object.scene().roots();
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

WriteContext::WriteContext(const TypeRegistry& registry, const AssetDatabase* assets,
                           WriteOptions options)
    : registry_(&registry), assets_(assets), options_(options) {}

std::string WriteContext::PathOf(const GameObject& object) {
  std::string path = Step(object);
  for (const Transform* t = object.transform().parent(); t; t = t->parent())
    path = Step(t->gameObject()) + "/" + path;
  return path;
}

std::string WriteContext::ComponentPath(const Component& component) const {
  const std::type_index type(typeid(component));
  int index = 0, count = 0;
  for (const auto& c : component.gameObject().components()) {
    const Component& each = *c;
    if (each.destroying() || std::type_index(typeid(each)) != type) continue;
    if (c.get() == &component) index = count;
    ++count;
  }
  std::string reference =
      PathOf(component.gameObject()) + ":" + TypeNameOf(*registry_, typeid(component));
  if (count > 1) reference += "[" + std::to_string(index) + "]";
  return reference;
}

nlohmann::json WriteContext::ObjectRef(const GameObject* object) const {
  if (!object) return nullptr;
  if (assets_) {
    const std::string name = assets_->TemplateName(object);
    if (!name.empty()) return {{"template", name}};
  }
  return {{"object", PathOf(*object)}};
}

nlohmann::json WriteContext::ComponentRef(const Component* component) const {
  if (!component) return nullptr;
  return {{"component", ComponentPath(*component)}};
}

nlohmann::json WriteContext::AssetRef(const Asset* asset) const {
  if (!asset) return nullptr;
  std::string kind, key;
  if (assets_ && assets_->ReferenceOf(asset, kind, key)) return {{kind, key}};
  if (dynamic_cast<const DataAsset*>(asset)) return {{"asset", asset->name()}};
  return nullptr;
}

}  // namespace engine
