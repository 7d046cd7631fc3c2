#pragma once
// The read context of content files: fills in what reflection and the scene's
// references leave to the loader, from the type registry (type names, component
// types, method calls) and the asset database (assets, templates).

#include <string>

#include "engine/scene/SceneReadContext.h"

namespace engine {

class AssetDatabase;
class TypeRegistry;

class ContentReadContext : public SceneReadContext {
 public:
  // `assets` may be null: then assets and templates are references to nothing.
  ContentReadContext(std::string file, const TypeRegistry& registry, AssetDatabase* assets);

  const TypeRegistry& registry() const { return *registry_; }
  AssetDatabase* assets() const { return assets_; }

  std::string TypeName(const std::type_info& type) const override;
  Asset& FindAsset(std::string_view kind, std::string_view key) const override;
  bool KnowsReferenceKind(std::string_view kind) const override;
  Component& FindComponent(std::string_view reference) const override;
  GameObject& FindTemplate(std::string_view name) const override;
  BoundCall BindCall(const Component& target, std::string_view method,
                     const reflect::CallArguments& args) override;

 private:
  const TypeRegistry* registry_;
  AssetDatabase* assets_;
};

}  // namespace engine
