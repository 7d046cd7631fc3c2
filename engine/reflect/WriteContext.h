#pragma once
// How references are written back to content: objects by their path from the
// top of their scene ("A/B[1]"), components as "Path:Type", templates and
// assets by name. Paths always name exactly one object.

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Asset;
class AssetDatabase;
class Component;
class GameObject;
class TypeRegistry;

struct WriteOptions {
  // Also write fields marked NotStored (live values of a state dump).
  bool runtimeFields = false;
};

class WriteContext {
 public:
  WriteContext(const TypeRegistry& registry, const AssetDatabase* assets,
               WriteOptions options = {});

  const TypeRegistry& registry() const { return *registry_; }
  const WriteOptions& options() const { return options_; }

  // {"object": path}, {"template": name} for a template's root, or null when gone.
  nlohmann::json ObjectRef(const GameObject* object) const;
  nlohmann::json ComponentRef(const Component* component) const;
  // {kind: key}, or null for nothing or an asset the database does not know.
  nlohmann::json AssetRef(const Asset* asset) const;

  static std::string PathOf(const GameObject& object);
  // "Path:Type" with "[k]" when the object holds more than one of that type.
  std::string ComponentPath(const Component& component) const;

 private:
  const TypeRegistry* registry_;
  const AssetDatabase* assets_;
  WriteOptions options_;
};

}  // namespace engine
