#pragma once
// State of one content read: which file, where in it (for messages), how to find
// what a reference names, and the reference fixups that wait until every object
// of the file exists.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Asset;
class AssetDatabase;
class Component;
class GameObject;
class TypeRegistry;

class ReadContext {
 public:
  ReadContext(std::string file, const TypeRegistry& registry, AssetDatabase* assets);

  const std::string& file() const { return file_; }
  const TypeRegistry& registry() const { return *registry_; }
  AssetDatabase* assets() const { return assets_; }

  // The JSON pointer of the value being read; a Scope appends one step while it lives.
  const std::string& path() const { return path_; }
  class Scope {
   public:
    Scope(ReadContext& context, std::string_view key);
    Scope(ReadContext& context, size_t index);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
    size_t length_;
  };

  // Throws ContentError for the current file and path.
  [[noreturn]] void Fail(const std::string& problem) const;

  // Runs `fixup` once every object of the file exists, with the path it was queued at.
  void Defer(std::function<void()> fixup);
  // Runs the queued fixups, including ones queued while they run.
  void RunDeferred();

  // The top-level objects that object paths start from (a scene's roots, a
  // template's root). Empty while reading a data asset: assets outlive scenes.
  void SetRoots(std::vector<GameObject*> roots) { roots_ = std::move(roots); }

  // "A/B/C", where "C[1]" picks the second child named C. A path that matches
  // more than one object is refused: it has to say which.
  GameObject& FindObject(std::string_view path) const;
  // "Path/To/Obj:Type", ":Type[k]" picking the k-th component of that type.
  Component& FindComponent(std::string_view reference) const;
  Asset& FindAsset(std::string_view kind, std::string_view key) const;
  GameObject& FindTemplate(std::string_view name) const;

  // Short description of a JSON value for messages ("a string \"x\"", "an array").
  static std::string Describe(const nlohmann::json& value);

 private:
  struct Fixup {
    std::string path;
    std::function<void()> run;
  };

  std::string file_;
  const TypeRegistry* registry_;
  AssetDatabase* assets_;
  std::string path_;
  std::vector<Fixup> fixups_;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
