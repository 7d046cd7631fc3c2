/*
 * Answers the lookups made while JSON is turned into objects. Type names and method calls come
 * from the registry, assets and templates from the database, and a component from the object
 * FindObject returns. Failures are reported through Fail, so they carry the place being read.
 */
#include "engine/assets/ContentReadContext.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/ContentError.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

ContentReadContext::ContentReadContext(std::string file, const TypeRegistry& registry,
                                       AssetDatabase* assets)
    : SceneReadContext(std::move(file)), registry_(&registry), assets_(assets) {}

std::string ContentReadContext::TypeName(const std::type_info& type) const {
  return TypeNameOf(*registry_, type);
}

// "asset" is accepted without asking the registry; other kinds must be registered.
bool ContentReadContext::KnowsReferenceKind(std::string_view kind) const {
  return kind == "asset" || registry_->FindReferenceKind(kind);
}

BoundCall ContentReadContext::BindCall(const Component& target, std::string_view method,
                                       const reflect::CallArguments& args) {
  const TypeRegistry::Entry* type = registry_->Find(std::type_index(typeid(target)));
  if (!type || !type->bind)
    Fail("components of type " + TypeName(typeid(target)) + " cannot be called from content");
  return {type->bind(method, args, *this), type->fromComponent};
}

Component& ContentReadContext::FindComponent(std::string_view reference) const {
  // The last colon splits the reference, so object names may hold colons: "A:B:Door" is a Door on
  // "A:B".
  const auto colon = reference.rfind(':');
  if (colon == std::string_view::npos)
    Fail("expected \"Path:Type\", got \"" + std::string(reference) + "\"");
  GameObject& object = FindObject(reference.substr(0, colon));
  auto [typeName, k] = SplitIndex(reference.substr(colon + 1));
  const TypeRegistry::Entry* entry = registry_->Find(typeName);
  if (!entry || !entry->isComponent)
    Fail("unknown component type \"" + std::string(typeName) +
         "\" (known: " + registry_->Names(true) + ")");
  // A negative k means no "[k]" was given, and the first match is taken. "Gate:Door[1]" passes
  // over one Door and returns the second.
  int index = k < 0 ? 0 : k;
  for (const auto& c : object.components()) {
    const Component& each = *c;
    // Types must match exactly, so a derived type is not found by its base's name. Components
    // being destroyed are not counted.
    if (each.destroying() || std::type_index(typeid(each)) != entry->type) continue;
    if (index-- == 0) return *c;
  }
  Fail("reference to nothing: \"" + std::string(reference.substr(0, colon)) + "\" has no " +
       std::string(typeName) + (k > 0 ? " number " + std::to_string(k) : std::string()));
}
Asset& ContentReadContext::FindAsset(std::string_view kind, std::string_view key) const {
  if (!assets_)
    Fail("no asset database to resolve {\"" + std::string(kind) + "\": \"" + std::string(key) +
         "\"}");
  try {
    // A ContentError passes through unchanged, while other exceptions are reported at this
    // context's place.
    return assets_->Resolve(kind, key);
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& e) {
    Fail(std::string("reference to nothing: ") + e.what());
  }
}
GameObject& ContentReadContext::FindTemplate(std::string_view name) const {
  GameObject* root = assets_ ? assets_->FindTemplate(name) : nullptr;
  if (!root) Fail("reference to nothing: no template \"" + std::string(name) + "\"");
  return *root;
}

}  // namespace engine
