/*
 * Looks up, loads and keeps the process's assets and templates. Resolve serves data assets from
 * their own map and sends other kinds to the loader the registry holds for them, caching the
 * result by kind and key. Both paths of adding an asset also fill referenceOf_, which lets
 * ReferenceOf turn a pointer back into its name. Templates are added as bare roots and read in
 * full by WholeTemplate on first need.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/TypeRegistry.h"

namespace engine {

// The registry is kept by pointer, so it must outlive the database.
AssetDatabase::AssetDatabase(const TypeRegistry& registry, std::filesystem::path contentRoot)
    : registry_(&registry), root_(std::move(contentRoot)) {
  templates_.SetDormant(true);
}

AssetDatabase::~AssetDatabase() = default;

DataAsset* AssetDatabase::FindDataAsset(std::string_view name) const {
  auto it = dataAssets_.find(name);
  return it == dataAssets_.end() ? nullptr : it->second.get();
}

DataAsset& AssetDatabase::AddDataAsset(std::string name, std::unique_ptr<DataAsset> asset) {
  if (dataAssets_.count(name))
    throw std::invalid_argument("data asset \"" + name + "\" exists already");
  // The name is used here and in the reverse lookup before it is moved into the map below.
  asset->SetName(name);
  DataAsset& ref = *asset;
  referenceOf_[&ref] = {"asset", name};
  dataAssets_.emplace(std::move(name), std::move(asset));
  return ref;
}

std::vector<DataAsset*> AssetDatabase::dataAssets() const {
  std::vector<DataAsset*> out;
  for (const auto& [name, asset] : dataAssets_) out.push_back(asset.get());
  return out;
}

Asset& AssetDatabase::Resolve(std::string_view kind, std::string_view key) {
  if (kind == "asset") {
    if (DataAsset* a = FindDataAsset(key)) return *a;
    throw std::runtime_error("no data asset is called \"" + std::string(key) + "\"");
  }
  const auto* loader = registry_->FindReferenceKind(kind);
  if (!loader) throw std::runtime_error("unknown kind of reference \"" + std::string(kind) + "\"");
  // The key is taken as spelled, so two spellings of one path load two assets. A failed load
  // throws before anything is stored, and the next call tries again.
  auto id = std::make_pair(std::string(kind), std::string(key));
  if (auto it = loaded_.find(id); it != loaded_.end()) return *it->second.asset;
  std::filesystem::path file;
  if (!loader->folder.empty()) {
    const std::string fileName = std::string(key) + loader->extension;
    file = ContentFile(loader->folder, fileName);
    if (!std::filesystem::is_regular_file(file))
      throw std::runtime_error("no file \"" + fileName + "\" in " + loader->folder + "/");
  } else if (key.empty()) {
    // Kinds without a folder have no file to check; their loader gets an empty path and only the
    // key.
    throw std::runtime_error("an empty name refers to no " + std::string(kind));
  }
  std::unique_ptr<Asset> asset = loader->load(key, file, *this);
  if (!asset) throw std::runtime_error("no " + std::string(kind) + " \"" + std::string(key) + "\"");
  // A name the loader chose itself is kept.
  if (asset->name().empty()) asset->SetName(std::string(key));
  Asset& ref = *asset;
  referenceOf_[&ref] = id;
  loaded_.emplace(id, Loaded{id.first, id.second, std::move(asset)});
  return ref;
}

bool AssetDatabase::ReferenceOf(const Asset* asset, std::string& kind, std::string& key) const {
  auto it = referenceOf_.find(asset);
  if (it == referenceOf_.end()) return false;
  kind = it->second.first;
  key = it->second.second;
  return true;
}

GameObject* AssetDatabase::FindTemplate(std::string_view name) const {
  auto it = templateRoots_.find(name);
  return it == templateRoots_.end() ? nullptr : it->second.root.get();
}

void AssetDatabase::AddTemplate(std::string name, GameObject& root, std::function<void()> build) {
  if (templateRoots_.count(name))
    throw std::invalid_argument("template \"" + name + "\" exists already");
  templateRoots_.emplace(std::move(name), Template{Ref<GameObject>(&root), std::move(build)});
}

GameObject* AssetDatabase::WholeTemplate(std::string_view name, std::string& problem) {
  auto it = templateRoots_.find(name);
  if (it == templateRoots_.end() || !it->second.root) {
    problem = "unknown template \"" + std::string(name) + "\"";
    return nullptr;
  }
  Template& t = it->second;
  // Reached when a build asks for a template still in progress. If A contains B and B contains A,
  // building_ holds A, B and the message reads "A -> B -> A".
  if (t.building) {
    std::string chain;
    for (auto at = std::find(building_.begin(), building_.end(), name); at != building_.end(); ++at)
      chain += *at + " -> ";
    problem = "instance cycle: template \"" + std::string(name) + "\" would contain itself (" +
              chain + std::string(name) + ")";
    return nullptr;
  }
  if (t.build) {
    t.building = true;
    building_.push_back(it->first);
    // Moved out and cleared before the call, so the build runs once. The reference `t` stays valid
    // if the build adds templates, because map elements do not move.
    auto build = std::move(t.build);
    t.build = nullptr;
    try {
      build();
    } catch (...) {
      building_.pop_back();
      t.building = false;
      throw;
    }
    building_.pop_back();
    t.building = false;
  }
  return t.root.get();
}

std::string AssetDatabase::TemplateName(const GameObject* object) const {
  // Objects of other scenes are turned away before the search through the roots.
  if (!object || &object->scene() != &templates_) return {};
  for (const auto& [name, t] : templateRoots_) {
    if (t.root.get() == object) return name;
  }
  return {};
}

std::filesystem::path AssetDatabase::ContentFile(std::string_view folder,
                                                 std::string_view relative) const {
  const std::filesystem::path rel(relative);
  // On Windows a path such as "C:x" has a root name without being absolute, hence the separate
  // tests.
  if (relative.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
    throw std::runtime_error("\"" + std::string(relative) + "\" must be a file name relative to " +
                             std::string(folder) + "/");
  for (const auto& part : rel) {
    // Compared part by part, so a file name that merely contains two dots, such as "a..b", is
    // accepted.
    if (part == "..")
      throw std::runtime_error("\"" + std::string(relative) + "\" may not climb out of " +
                               std::string(folder) + "/ with \"..\"");
  }
  return root_ / std::filesystem::path(folder) / rel.lexically_normal();
}

}  // namespace engine
