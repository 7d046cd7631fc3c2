#pragma once
// The designers' content folder, loaded for the process:
//
//   project.json   {"tags": ["Player"], "layers": {"Ground": 8}, "startScene": "Island",
//                   "scenes": [{"name": "Island", "file": "scenes/Island.json"}]}
//   assets/*.json      one data asset per file, named by the file's stem
//   templates/*.json   one template per file (its root object), named by the stem
//   scenes/, sprites/, sounds/, ...   scene files and the files of reference kinds
//
// Constructing a Content reads the project, every data asset and every template
// (then enables the data assets once) and throws ContentError for the first
// problem. Scenes are built when loaded, by name only.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"
#include "engine/math/Math.h"
#include "engine/scene/TemplateRef.h"

namespace engine {

class SceneHost;
class TypeRegistry;

class Content {
 public:
  Content(std::filesystem::path root, const TypeRegistry& registry);
  ~Content();
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;

  // The Content constructed last and still alive.
  static Content* Current() { return current_; }

  const TypeRegistry& registry() const { return *registry_; }
  AssetDatabase& assets() { return assets_; }
  const AssetDatabase& assets() const { return assets_; }
  const ContentNames& names() const { return names_; }
  const std::string& startScene() const { return startScene_; }
  std::vector<std::string> sceneNames() const;
  bool HasScene(std::string_view name) const;

  // A new scene built from the named scene's file, not yet awake: its
  // components wake when the returned batch ends. Throws ContentError.
  struct Built {
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Scene::ActivationBatch> batch;
  };
  Built BuildScene(std::string_view name) const;
  // Builds the scene and makes it the runtime's active scene now: the old scene
  // is unloaded first, then the new one wakes.
  void OpenScene(SceneHost& host, std::string_view name) const;
  // Queues OpenScene for the end of the current frame of the current Runtime.
  // An unknown name, or a path, is refused at once with a ContentError.
  void LoadScene(std::string_view name) const;
  // Loads the active scene again at the end of the frame.
  void ReloadScene() const;
  // Builds every listed scene into a throwaway dormant scene, so that broken
  // content is reported at start-up rather than when a scene opens.
  void ValidateScenes() const;

 private:
  struct SceneEntry {
    std::string name;
    std::string file;
  };
  void ReadProject();
  void LoadAssetsAndTemplates();
  const SceneEntry& FindScene(std::string_view name) const;

  static Content* current_;
  Content* previous_;
  std::filesystem::path root_;
  const TypeRegistry* registry_;
  AssetDatabase assets_;
  ContentNames names_;
  std::string startScene_;
  std::vector<SceneEntry> scenes_;
};

// Shorthands on the current Content and Runtime.
void LoadScene(std::string_view name);
void ReloadScene();

// Clones a template or a live object. Without a parent the copy is a root of the
// active scene (a live object's copy: of the original's scene). Returns nullptr
// for an empty template reference.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& original, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
// Clones the component's object and returns the copy's matching component.
Component* Instantiate(const Component& original, Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original,
                                                        Transform* parent = nullptr) {
  return static_cast<T*>(Instantiate(static_cast<const Component&>(original), parent));
}

}  // namespace engine
