#pragma once
// How references to scene things are written back to content: objects by their
// path from the top of their scene ("A/B[1]"), components as "Path:Type",
// templates by name (the content writer, engine/assets/ContentWriteContext.h,
// knows which objects are template roots). Paths always name exactly one object.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/reflect/WriteContext.h"

namespace engine {

class Component;
class GameObject;

class SceneWriteContext : public WriteContext {
 public:
  using WriteContext::WriteContext;

  // The scene context running `ctx`; throws std::logic_error when there is none.
  static const SceneWriteContext& Of(const WriteContext& ctx);

  // {"object": path}, {"template": name} for a template's root, or null when gone.
  nlohmann::json ObjectRef(const GameObject* object) const;
  nlohmann::json ComponentRef(const Component* component) const;

  static std::string PathOf(const GameObject& object);
  // "Path:Type" with "[k]" when the object holds more than one of that type.
  std::string ComponentPath(const Component& component) const;

  // The name of the template whose root `object` is, or empty.
  virtual std::string TemplateName(const GameObject* object) const;
};

}  // namespace engine
