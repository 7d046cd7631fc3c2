#pragma once
// Writes live objects, components and data assets back to content JSON in the
// shapes ContentReader reads (the headless runner's state dump and round trips).

#include <nlohmann/json.hpp>

#include "engine/assets/ContentWriteContext.h"

namespace engine {

class Asset;
class Component;
class GameObject;
class Scene;

nlohmann::json WriteObject(const GameObject& object, const ContentWriteContext& ctx);
nlohmann::json WriteComponent(const Component& component, const ContentWriteContext& ctx);
nlohmann::json WriteAsset(const Asset& asset, const ContentWriteContext& ctx);
nlohmann::json WriteScene(const Scene& scene, const ContentWriteContext& ctx);

}  // namespace engine
