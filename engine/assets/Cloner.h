#pragma once
// Deep copy of a hierarchy: objects, transforms and every reflected field of
// their components. References that point into the copied hierarchy are pointed
// at the copy; others are kept. The copy wakes (Awake, OnEnable) once whole.

namespace engine {

class GameObject;
class Scene;
class SceneCloneContext;
class Transform;
class TypeRegistry;

// Copies `original` into `scene` under `parent` (the scene root when null),
// keeping its local placement. Components of unregistered types are left out
// with a log line. `ctx` holds the map from originals to copies afterwards.
GameObject& CloneObject(const GameObject& original, Scene& scene, Transform* parent,
                        const TypeRegistry& registry, SceneCloneContext& ctx);
// The same into `root`, an object of its own with no components or children yet
// (the root of a template whose file is an instance of another template).
GameObject& CloneInto(const GameObject& original, GameObject& root, const TypeRegistry& registry,
                      SceneCloneContext& ctx);

}  // namespace engine
