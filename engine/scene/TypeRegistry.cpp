/*
 * Keeps registered types findable both by content name and by C++ type, and reference kinds by
 * their own name. The header's templates build an entry and hand it to Add, which stores it in the
 * name map and points the type map at that same stored entry. A bad or repeated registration
 * throws before a map changes, while a lookup that misses returns null.
 */
#include "engine/scene/TypeRegistry.h"

#include <boost/core/demangle.hpp>

namespace engine {

std::string TypeNameOf(const TypeRegistry& registry, const std::type_info& type) {
  if (const auto* e = registry.Find(std::type_index(type))) return e->name;
  if (type == typeid(GameObject)) return "GameObject";
  if (type == typeid(Transform)) return "Transform";
  return boost::core::demangle(type.name());
}

void TypeRegistry::Add(Entry entry) {
  // These characters have a meaning in references: ":" precedes a component's type name, and "/"
  // and "[k]" belong to object paths.
  if (entry.name.empty() || entry.name.find_first_of(":/[]") != std::string::npos)
    throw std::invalid_argument("type name \"" + entry.name +
                                "\" may not be empty or hold : / [ ]");
  if (byName_.count(entry.name))
    throw std::invalid_argument("type name \"" + entry.name + "\" is registered twice");
  if (byType_.count(entry.type))
    throw std::invalid_argument("type \"" + entry.name +
                                "\" is already registered by another name");
  // Copied because the entry, name included, is moved from in the next statement.
  const std::string name = entry.name;
  auto [it, inserted] = byName_.emplace(name, std::move(entry));
  // Map nodes stay where they are as later types are added, so this pointer remains valid.
  byType_[it->second.type] = &it->second;
}

void TypeRegistry::AddReferenceKind(std::string kind, ReferenceKind loader) {
  if (kind == "object" || kind == "component" || kind == "asset" || kind == "template")
    throw std::invalid_argument("reference kind \"" + kind + "\" is built in");
  if (kinds_.count(kind))
    throw std::invalid_argument("reference kind \"" + kind + "\" is registered twice");
  kinds_.emplace(std::move(kind), std::move(loader));
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

const TypeRegistry::Entry* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const TypeRegistry::ReferenceKind* TypeRegistry::FindReferenceKind(std::string_view kind) const {
  auto it = kinds_.find(kind);
  return it == kinds_.end() ? nullptr : &it->second;
}

std::string TypeRegistry::Names(bool components) const {
  std::string out;
  for (const auto& [name, e] : byName_) {
    if (e.isComponent != components) continue;
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out.empty() ? "none" : out;
}

}  // namespace engine
