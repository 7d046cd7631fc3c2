/*
 * Loads a content folder and turns its scene files into live scenes. Construction reads
 * project.json first, because its tags and layers are needed while templates are read, then the
 * assets and templates, and makes the object current last. OpenScene, the queued LoadScene and
 * ValidateScenes all rest on BuildScene, which finds the listed entry, reads its file and resolves
 * references while a batch holds back waking. The free functions at the end go through the current
 * Content and clone into the scene that TargetScene picks.
 */
#include "engine/assets/Content.h"

#include <algorithm>
#include <deque>

#include "engine/assets/Cloner.h"
#include "engine/reflect/ContentError.h"
#include "engine/scene/SceneCloneContext.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

// Head of a chain linked through previous_: a newer Content hides the older one until it is
// destroyed.
Content* Content::current_ = nullptr;

namespace {

// Serves both as the file name under the root and as the name that errors report.
const char* kProject = "project.json";

// The *.json files of a content folder, sorted, as (name, relative path). With
// `nested`, files of subfolders too, named by their path inside the folder
// ("zones/Beach" for templates/zones/Beach.json).
std::vector<std::pair<std::string, std::string>> JsonFiles(const std::filesystem::path& root,
                                                           const char* folder,
                                                           bool nested = false) {
  std::vector<std::pair<std::string, std::string>> out;
  std::error_code ec;
  const auto dir = root / folder;
  // A missing folder is no error: it gives an empty list, so a project may do without assets or
  // templates.
  if (!std::filesystem::is_directory(dir, ec)) return out;
  auto add = [&](const std::filesystem::directory_entry& e) {
    if (!e.is_regular_file() || e.path().extension() != ".json") return;
    const std::string relative = e.path().lexically_relative(dir).generic_string();
    // The 5 is the length of ".json": "zones/Beach.json" has 16 characters, and the first 11 give
    // "zones/Beach". generic_string has already made the separators "/" on every platform.
    out.emplace_back(relative.substr(0, relative.size() - 5), std::string(folder) + "/" + relative);
  };
  if (nested) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) add(e);
  } else {
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) add(e);
  }
  // Directory iteration has no set order; sorting makes the load order, and so the first error
  // reported, the same on every machine.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// root_ is declared before assets_, so it already holds the moved path when assets_ is built from
// it. The registry is kept by pointer and must outlive this object.
Content::Content(std::filesystem::path root, const TypeRegistry& registry)
    : previous_(current_), root_(std::move(root)), registry_(&registry), assets_(registry, root_) {
  ReadProject();
  LoadAssetsAndTemplates();
  // Set last because a constructor that throws gets no destructor call, and current_ would be left
  // pointing at a dead object.
  current_ = this;
}

Content::~Content() {
  // A Content that has been superseded leaves current_ alone.
  if (current_ == this) current_ = previous_;
}

void Content::ReadProject() {
  const nlohmann::json j = ReadContentFile((root_ / kProject).string(), kProject);
  // No database is passed: project.json is read before any asset exists.
  ContentReadContext ctx(kProject, *registry_, nullptr);
  if (!j.is_object()) ctx.Fail("expected an object {tags, layers, startScene, scenes}");
  // Unknown keys are refused, so a misspelt "startscene" is reported instead of being ignored.
  for (const auto& [key, value] : j.items()) {
    if (key != "tags" && key != "layers" && key != "startScene" && key != "scenes") {
      ReadContext::Scope s(ctx, key);
      ctx.Fail("unknown field \"" + key + "\" (tags, layers, startScene, scenes)");
    }
  }
  if (j.contains("tags")) {
    ReadContext::Scope s(ctx, "tags");
    std::vector<std::string> tags;
    ReadValue(j["tags"], tags, ctx);
    names_.tags.insert(tags.begin(), tags.end());
  }
  if (j.contains("layers")) {
    ReadContext::Scope s(ctx, "layers");
    if (!j["layers"].is_object())
      ctx.Fail("expected an object of layer names to numbers {\"Ground\": 8}");
    for (const auto& [name, value] : j["layers"].items()) {
      ReadContext::Scope k(ctx, name);
      int number = 0;
      ReadValue(value, number, ctx);
      if (number < 0 || number > 31)
        ctx.Fail("layer " + std::to_string(number) + " is outside 0..31");
      // Two names may share a number; nothing here refuses that.
      names_.layers[name] = number;
    }
  }
  {
    ReadContext::Scope s(ctx, "scenes");
    // A missing list counts as an empty one. The conditional yields a temporary, which the
    // reference keeps alive to the end of the block.
    const auto& list = j.contains("scenes") ? j["scenes"] : nlohmann::json::array();
    if (!list.is_array()) ctx.Fail("expected a list of scenes {\"name\": ..., \"file\": ...}");
    for (size_t i = 0; i < list.size(); ++i) {
      ReadContext::Scope e(ctx, i);
      const auto& entry = list[i];
      // With both keys present, a size of 2 also rules out any extra key.
      if (!entry.is_object() || !entry.contains("name") || !entry.contains("file") ||
          entry.size() != 2)
        ctx.Fail("expected a scene {\"name\": ..., \"file\": ...}, got " +
                 ReadContext::Describe(entry));
      SceneEntry scene;
      {
        ReadContext::Scope k(ctx, "name");
        ReadValue(entry["name"], scene.name, ctx);
        // scenes_ holds just the entries before this one, so of two equal names the second is the
        // one reported.
        if (scene.name.empty() || HasScene(scene.name))
          ctx.Fail("scene name \"" + scene.name + "\" is empty or listed twice");
      }
      {
        ReadContext::Scope k(ctx, "file");
        ReadValue(entry["file"], scene.file, ctx);
        // The resulting path is dropped; the call is made for the exception it may throw, which
        // Fail then reports at this entry's "file".
        try {
          (void)assets_.ContentFile(".", scene.file);
        } catch (const std::exception& e) {
          ctx.Fail(e.what());
        }
      }
      scenes_.push_back(std::move(scene));
    }
  }
  // Read after the scene list, which HasScene searches. Without the key the first listed scene is
  // used, and with no scenes the name stays empty.
  if (j.contains("startScene")) {
    ReadContext::Scope s(ctx, "startScene");
    ReadValue(j["startScene"], startScene_, ctx);
    if (!HasScene(startScene_))
      ctx.Fail("unknown scene name \"" + startScene_ + "\"; it is not in \"scenes\"");
  } else if (!scenes_.empty()) {
    startScene_ = scenes_.front().name;
  }
}

// Works in passes: create the assets, create the template roots, read the templates, fill the
// asset fields, resolve what was deferred, and enable the assets at the very end.
void Content::LoadAssetsAndTemplates() {
  // Every asset and every template exists before any reference among them is
  // resolved, so they may refer to each other in any order.
  struct Pending {
    std::unique_ptr<ContentReadContext> ctx;
    nlohmann::json json;
    // Stays null for a template, which is how the field pass below tells the two apart.
    DataAsset* asset = nullptr;
  };
  std::deque<Pending> pending;  // stays put: template loaders point into it
  for (const auto& [name, file] : JsonFiles(root_, "assets")) {
    Pending& p = pending.emplace_back(
        Pending{std::make_unique<ContentReadContext>(file, *registry_, &assets_),
                ReadContentFile((root_ / file).string(), file)});
    p.asset = &assets_.AddDataAsset(name, CreateDataAsset(p.json, *p.ctx));
  }
  Scene::ActivationBatch batch(assets_.templates());
  // Every template's root exists before any file is read, so references may
  // point at any template; a template is read whole the first time an instance
  // of it is read, else in name order.
  std::vector<std::string> templateNames;
  for (const auto& [name, file] : JsonFiles(root_, "templates", true)) {
    Pending& p = pending.emplace_back(
        Pending{std::make_unique<ContentReadContext>(file, *registry_, &assets_),
                ReadContentFile((root_ / file).string(), file)});
    // Carries the file's name for now; reading the JSON gives the root the name written there.
    GameObject& root = *assets_.templates().CreateObject(name);
    // Set before the file is read, so that paths in it can be looked up from this root.
    p.ctx->SetRoots({&root});
    // The loader borrows p, which dies with this function, so it has to run before the return; the
    // loop over templateNames sees to that. It resolves its own deferred references, so an
    // instance read later copies finished fields.
    assets_.AddTemplate(name, root, [this, &root, &p] {
      ReadTemplateObject(p.json, root, names_, *p.ctx);
      p.ctx->RunDeferred();
    });
    templateNames.push_back(name);
  }
  for (const std::string& name : templateNames) {
    std::string problem;
    assets_.WholeTemplate(name, problem);
  }
  // Asset fields wait until the templates are read, when every asset and template they may name is
  // registered.
  for (Pending& p : pending) {
    if (p.asset) ReadDataAssetFields(p.json, *p.asset, *p.ctx);
  }
  for (Pending& p : pending) p.ctx->RunDeferred();
  // OnEnable comes after all references are resolved, so an asset may follow its references to
  // others there.
  for (DataAsset* asset : assets_.dataAssets()) asset->OnEnable();
}

std::vector<std::string> Content::sceneNames() const {
  std::vector<std::string> out;
  for (const auto& s : scenes_) out.push_back(s.name);
  return out;
}

bool Content::HasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(),
                     [&](const SceneEntry& s) { return s.name == name; });
}

// The returned reference points into scenes_, which grows only during construction.
const Content::SceneEntry& Content::FindScene(std::string_view name) const {
  for (const auto& s : scenes_) {
    if (s.name == name) return s;
  }
  std::string list;
  for (const auto& s : scenes_) list += (list.empty() ? "" : ", ") + s.name;
  // Something like "scenes/Island.json" gets a message of its own, since the likely mistake is
  // passing the file instead of the name.
  if (name.find_first_of("/\\") != std::string_view::npos || name.ends_with(".json"))
    throw ContentError(
        kProject, "/scenes",
        "scenes are loaded by name (" + list + "), not by path \"" + std::string(name) + "\"");
  throw ContentError(kProject, "/scenes",
                     "unknown scene name \"" + std::string(name) + "\" (listed: " + list + ")");
}

Content::Built Content::BuildScene(std::string_view name) const {
  const SceneEntry& entry = FindScene(name);
  Built built;
  built.scene = std::make_unique<Scene>(entry.name);
  built.batch = std::make_unique<Scene::ActivationBatch>(*built.scene);
  try {
    const auto path = assets_.ContentFile(".", entry.file);
    const nlohmann::json j = ReadContentFile(path.string(), entry.file);
    // The database is only read here (assets resolve through it lazily).
    ContentReadContext ctx(entry.file, *registry_, const_cast<AssetDatabase*>(&assets_));
    ReadSceneObjects(j, *built.scene, names_, ctx);
    // ReadSceneObjects has handed the roots to the context by now, so references by path can find
    // their objects.
    ctx.RunDeferred();
  } catch (...) {
    // Nothing of a half-built scene may wake.
    built.scene->SetDormant(true);
    // Ending the batch is what wakes components, so it must come after the scene is made dormant.
    built.batch.reset();
    throw;
  }
  return built;
}

void Content::OpenScene(SceneHost& host, std::string_view name) const {
  // If this throws, the host has not been touched and the old scene stays active.
  Built built = BuildScene(name);
  // Moving the pointer does not move the Scene itself, so the batch still refers to a valid
  // object. The reset comes second so that components wake with their scene already active.
  host.SetScene(std::move(built.scene));
  built.batch.reset();
}

void Content::LoadScene(std::string_view name) const {
  // Copied because the caller's view may be gone by the end of the frame. The lookup also refuses
  // a bad name now, while the caller can still be told.
  const std::string scene = FindScene(name).name;
  SceneHost* host = SceneHost::Current();
  if (!host) throw std::logic_error("LoadScene needs a running Runtime");
  // Both `this` and the host are captured as bare pointers and must still be alive when the frame
  // ends.
  host->AtEndOfFrame([this, host, scene] { OpenScene(*host, scene); });
}

void Content::ReloadScene() const {
  SceneHost* host = SceneHost::Current();
  if (!host) throw std::logic_error("ReloadScene needs a running Runtime");
  // BuildScene names each scene after its list entry, so the active scene's name leads back to its
  // file.
  LoadScene(host->scene().name());
}

void Content::ValidateScenes() const {
  for (const auto& s : scenes_) {
    Built built = BuildScene(s.name);
    // The batch is declared after the scene in Built and so is destroyed first; by then the scene
    // is dormant and nothing wakes.
    built.scene->SetDormant(true);
  }
}

// --- shorthands --------------------------------------------------------------

namespace {

// Without a current Content an empty registry is returned, and a clone then leaves out all
// components as unregistered.
const TypeRegistry& CurrentRegistry() {
  static const TypeRegistry empty;
  return Content::Current() ? Content::Current()->registry() : empty;
}

// A parent decides the scene; otherwise a live original's copy stays in its scene. An original in
// a dormant scene is taken for a template, and its copy goes to the running host's active scene.
Scene& TargetScene(const GameObject& original, Transform* parent) {
  if (parent) return parent->gameObject().scene();
  if (!original.scene().dormant()) return original.scene();
  if (!SceneHost::Current())
    throw std::logic_error("Instantiate of a template needs a running Runtime");
  return SceneHost::Current()->scene();
}

}  // namespace

void LoadScene(std::string_view name) {
  if (!Content::Current()) throw std::logic_error("LoadScene needs loaded content");
  Content::Current()->LoadScene(name);
}

void ReloadScene() {
  if (!Content::Current()) throw std::logic_error("ReloadScene needs loaded content");
  Content::Current()->ReloadScene();
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  SceneCloneContext ctx;
  return &CloneObject(original, TargetScene(original, parent), parent, CurrentRegistry(), ctx);
}

GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
  SceneCloneContext ctx;
  Scene& scene = TargetScene(original, parent);
  // Placed before it wakes, so Awake and OnEnable see the final pose.
  Scene::ActivationBatch batch(scene);
  GameObject& copy = CloneObject(original, scene, parent, CurrentRegistry(), ctx);
  copy.transform().SetPositionAndRotation(position, rotation);
  return &copy;
}

GameObject* Instantiate(const TemplateRef& original, Transform* parent) {
  return original ? Instantiate(*original.get(), parent) : nullptr;
}

GameObject* Instantiate(const TemplateRef& original, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
  return original ? Instantiate(*original.get(), position, rotation, parent) : nullptr;
}

Component* Instantiate(const Component& original, Transform* parent) {
  SceneCloneContext ctx;
  const GameObject& object = original.gameObject();
  CloneObject(object, TargetScene(object, parent), parent, CurrentRegistry(), ctx);
  // The context maps each original to its copy, so of two components of one type on the object the
  // matching one is returned.
  return static_cast<Component*>(ctx.Mapped(&original));
}

}  // namespace engine
