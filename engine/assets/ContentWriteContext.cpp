/*
 * Supplies the names and references that stand for types, assets and templates in written JSON,
 * looked up in the type registry and, when one was given, the asset database.
 */
#include "engine/assets/ContentWriteContext.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

ContentWriteContext::ContentWriteContext(const TypeRegistry& registry, const AssetDatabase* assets,
                                         WriteOptions options)
    : SceneWriteContext(options), registry_(&registry), assets_(assets) {}

std::string ContentWriteContext::TypeName(const std::type_info& type) const {
  return TypeNameOf(*registry_, type);
}

nlohmann::json ContentWriteContext::AssetRef(const Asset* asset) const {
  if (!asset) return nullptr;
  std::string kind, key;
  // An asset the database has no reference for, or any asset without a database, takes the base
  // context's form.
  if (assets_ && assets_->ReferenceOf(asset, kind, key)) return {{kind, key}};
  return WriteContext::AssetRef(asset);
}

std::string ContentWriteContext::TemplateName(const GameObject* object) const {
  return assets_ ? assets_->TemplateName(object) : std::string();
}

}  // namespace engine
