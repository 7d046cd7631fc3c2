/*
 * Default lookups for writing: type names are demangled from RTTI, and only a DataAsset gets a
 * reference.
 */
#include "engine/reflect/WriteContext.h"

#include <boost/core/demangle.hpp>

#include "engine/reflect/Asset.h"

namespace engine {

WriteContext::~WriteContext() = default;

std::string WriteContext::TypeName(const std::type_info& type) const {
  return boost::core::demangle(type.name());
}

nlohmann::json WriteContext::AssetRef(const Asset* asset) const {
  // A null asset fails the cast and becomes JSON null.
  if (dynamic_cast<const DataAsset*>(asset)) return {{"asset", asset->name()}};
  return nullptr;
}

}  // namespace engine
