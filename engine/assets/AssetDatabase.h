#pragma once
// Owns every asset of the process: data assets by name, assets of registered
// reference kinds (sprites, clips, materials) by key, and the loaded templates
// (kept in a dormant scene, so their components never run). Nothing is freed
// until the database goes, so components may hold assets by plain pointer.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Asset.h"
#include "engine/scene/Scene.h"

namespace engine {

class TypeRegistry;

class AssetDatabase {
 public:
  AssetDatabase(const TypeRegistry& registry, std::filesystem::path contentRoot);
  ~AssetDatabase();
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  const TypeRegistry& registry() const { return *registry_; }
  const std::filesystem::path& contentRoot() const { return root_; }

  // The data asset called `name` if it is a T, else nullptr.
  template <class T>
  T* Get(std::string_view name) const {
    return dynamic_cast<T*>(FindDataAsset(name));
  }
  DataAsset* FindDataAsset(std::string_view name) const;
  // Takes ownership; the name must be new.
  DataAsset& AddDataAsset(std::string name, std::unique_ptr<DataAsset> asset);
  // In name order.
  std::vector<DataAsset*> dataAssets() const;

  // The asset `{kind: key}` names, loading it on first use ("asset" looks up data
  // assets). Throws std::runtime_error with the reason when there is none.
  Asset& Resolve(std::string_view kind, std::string_view key);
  // The kind and key an asset was resolved by, for writing it back.
  bool ReferenceOf(const Asset* asset, std::string& kind, std::string& key) const;

  Scene& templates() { return templates_; }
  const Scene& templates() const { return templates_; }
  GameObject* FindTemplate(std::string_view name) const;
  // `build`, when given, reads the template's file into `root` the first time
  // the template is needed whole (WholeTemplate); until then references may
  // already point at the root.
  void AddTemplate(std::string name, GameObject& root, std::function<void()> build = {});
  // The template read whole, to be copied as an instance: built first if need
  // be. Nullptr, with the reason in `problem`, for an unknown template or one
  // that is being built (an instance of itself, directly or through others).
  GameObject* WholeTemplate(std::string_view name, std::string& problem);
  // The name of the template whose root `object` is, or empty.
  std::string TemplateName(const GameObject* object) const;

  // `relative` inside the folder `folder` of the content root; throws
  // std::runtime_error for an absolute path or one that climbs out with "..".
  std::filesystem::path ContentFile(std::string_view folder, std::string_view relative) const;

 private:
  struct Loaded {
    std::string kind;
    std::string key;
    std::unique_ptr<Asset> asset;
  };

  const TypeRegistry* registry_;
  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> dataAssets_;
  std::map<std::pair<std::string, std::string>, Loaded> loaded_;
  std::unordered_map<const Asset*, std::pair<std::string, std::string>> referenceOf_;
  Scene templates_{"templates"};
  struct Template {
    Ref<GameObject> root;
    std::function<void()> build;  // empty once built
    bool building = false;
  };
  std::map<std::string, Template, std::less<>> templateRoots_;
  std::vector<std::string> building_;  // templates being built, outermost first
};

}  // namespace engine
