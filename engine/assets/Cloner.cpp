/*
 * Copies an object with its children and components into a scene, in two passes. CopyTree first
 * builds the objects and bare components, entering each original and its copy in the clone
 * context. Clone then copies the component fields, when the context already knows the counterpart
 * of whatever was copied. CloneObject makes a new root, while CloneInto fills one that exists.
 */
#include "engine/assets/Cloner.h"

#include <boost/core/demangle.hpp>

#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCloneContext.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

// A component and its copy, held with their registry entry until the field pass.
struct Pair {
  const Component* from;
  Component* to;
  const TypeRegistry::Entry* entry;
};

GameObject& CopyTree(const GameObject& original, Scene& scene, Transform* parent, GameObject* into,
                     const TypeRegistry& registry, SceneCloneContext& ctx,
                     std::vector<Pair>& pairs) {
  // Only the root can be an existing object; the recursion passes nullptr for children. Components
  // already on that root stay, and the copies are added beside them.
  GameObject& copy = into ? *into : *scene.CreateObject(original.name(), parent);
  copy.SetName(original.name());
  ctx.Map(original, copy);
  copy.SetTag(original.tag());
  copy.SetLayer(original.layer());
  copy.SetActive(original.activeSelf());
  const Transform& t = original.transform();
  copy.transform().SetLocalPosition(t.localPosition());
  copy.transform().SetLocalRotation(t.localRotation());
  copy.transform().SetLocalScale(t.localScale());
  for (const auto& c : original.components()) {
    if (c->destroying()) continue;
    const Component& source = *c;
    // Looked up by the dynamic type, so a derived component is copied as itself and not as its
    // base.
    const auto* entry = registry.Find(std::type_index(typeid(source)));
    if (!entry || !entry->isComponent) {
      Debug::Log("Instantiate: " + boost::core::demangle(typeid(source).name()) + " on \"" +
                 original.name() + "\" is not a registered type and is not copied");
      continue;
    }
    Component* made = copy.AddComponent(entry->createComponent(), *entry->componentType);
    ctx.Map(*c, *made);
    pairs.push_back({c.get(), made, entry});
  }
  for (const Transform* child : t.children()) {
    if (!child->gameObject().destroying())
      CopyTree(child->gameObject(), scene, &copy.transform(), nullptr, registry, ctx, pairs);
  }
  return copy;
}

GameObject& Clone(const GameObject& original, Scene& scene, Transform* parent, GameObject* into,
                  const TypeRegistry& registry, SceneCloneContext& ctx) {
  // Declared first and so destroyed last, the batch stays open across both passes.
  Scene::ActivationBatch batch(scene);
  std::vector<Pair> pairs;
  GameObject& root = CopyTree(original, scene, parent, into, registry, ctx, pairs);
  // Fields are copied once every copy exists, so references can be remapped.
  for (const Pair& p : pairs) {
    p.entry->clone(p.entry->fromComponent(const_cast<Component&>(*p.from)),
                   p.entry->fromComponent(*p.to), ctx);
    if (!p.from->enabled()) p.to->SetEnabled(false);
  }
  return root;
}

}  // namespace

GameObject& CloneObject(const GameObject& original, Scene& scene, Transform* parent,
                        const TypeRegistry& registry, SceneCloneContext& ctx) {
  return Clone(original, scene, parent, nullptr, registry, ctx);
}

GameObject& CloneInto(const GameObject& original, GameObject& root, const TypeRegistry& registry,
                      SceneCloneContext& ctx) {
  return Clone(original, root.scene(), nullptr, &root, registry, ctx);
}

}  // namespace engine
