/*
 * Walks live objects and emits them as content JSON. A scene writes its root objects, and each
 * object writes its own settings, then its components, then its children by recursion. Field
 * values come from the write function of the type's registry entry, with the same context passed
 * all the way down. Objects and components already being destroyed are left out, and a skipped
 * object takes its whole subtree with it.
 */
#include "engine/assets/ContentWriter.h"

#include <boost/core/demangle.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

nlohmann::json WriteComponent(const Component& component, const ContentWriteContext& ctx) {
  nlohmann::json out;
  // typeid on the reference gives the component's own derived class, which is the key the registry
  // is searched by.
  const auto* entry = ctx.registry().Find(std::type_index(typeid(component)));
  if (!entry) {
    // Added by code and never registered: say what it is, with no fields.
    out["type"] = boost::core::demangle(typeid(component).name());
    out["enabled"] = component.enabled();
    return out;
  }
  out["type"] = entry->name;
  out["enabled"] = component.enabled();
  // fromComponent wants a mutable reference, hence the cast; the write step must leave the
  // component unchanged.
  out["fields"] = entry->write(entry->fromComponent(const_cast<Component&>(component)), ctx);
  return out;
}

nlohmann::json WriteObject(const GameObject& object, const ContentWriteContext& ctx) {
  nlohmann::json out;
  out["name"] = object.name();
  out["tag"] = object.tag();
  out["layer"] = object.layer();
  out["active"] = object.activeSelf();
  const Transform& t = object.transform();
  out["transform"] = {{"position", WriteValue(t.localPosition(), ctx)},
                      {"rotation", WriteValue(t.localRotation(), ctx)},
                      {"scale", WriteValue(t.localScale(), ctx)}};
  nlohmann::json components = nlohmann::json::array();
  for (const auto& c : object.components()) {
    if (!c->destroying()) components.push_back(WriteComponent(*c, ctx));
  }
  out["components"] = std::move(components);
  nlohmann::json children = nlohmann::json::array();
  for (const Transform* child : t.children()) {
    if (!child->gameObject().destroying())
      children.push_back(WriteObject(child->gameObject(), ctx));
  }
  out["children"] = std::move(children);
  return out;
}

nlohmann::json WriteAsset(const Asset& asset, const ContentWriteContext& ctx) {
  nlohmann::json out;
  const auto* entry = ctx.registry().Find(std::type_index(typeid(asset)));
  // An entry without fromAsset has no way to reach the fields, so its asset gets a demangled type
  // name and no "fields" key, just like an unregistered one.
  if (!entry || !entry->fromAsset) {
    out["type"] = boost::core::demangle(typeid(asset).name());
    return out;
  }
  out["type"] = entry->name;
  out["fields"] = entry->write(entry->fromAsset(const_cast<Asset&>(asset)), ctx);
  return out;
}

nlohmann::json WriteScene(const Scene& scene, const ContentWriteContext& ctx) {
  nlohmann::json objects = nlohmann::json::array();
  for (const Transform* root : scene.roots()) {
    if (!root->gameObject().destroying()) objects.push_back(WriteObject(root->gameObject(), ctx));
  }
  return {{"objects", std::move(objects)}};
}

}  // namespace engine
