#pragma once
// The write context of content: type names from the registry, assets by the
// reference they were resolved by and templates by name from the database.

#include "engine/scene/SceneWriteContext.h"

namespace engine {

class AssetDatabase;
class TypeRegistry;

class ContentWriteContext : public SceneWriteContext {
 public:
  // `assets` may be null: then only data assets are written, by name.
  ContentWriteContext(const TypeRegistry& registry, const AssetDatabase* assets,
                      WriteOptions options = {});

  const TypeRegistry& registry() const { return *registry_; }

  std::string TypeName(const std::type_info& type) const override;
  nlohmann::json AssetRef(const Asset* asset) const override;
  std::string TemplateName(const GameObject* object) const override;

 private:
  const TypeRegistry* registry_;
  const AssetDatabase* assets_;
};

}  // namespace engine
