#pragma once
// Turns content JSON into live objects. Object shape:
//
//   {"name": "Tree", "tag": "Untagged", "layer": 0, "active": true,
//    "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "Mover", "enabled": true, "fields": {"speed": 2}}],
//    "children": [ ...objects... ]}
//
// Only "name" is required. A scene file is {"objects": [...]}, a template file is
// one object (its root), a data asset file is {"type": "Name", "fields": {...}}.
// References are resolved by ReadContext::RunDeferred once the whole file exists.
//
// An object may instead be a copy of a template, with its own settings:
//
//   {"instance": {"template": "Tree"}, "name": "Tree3", "transform": {...},
//    "overrides": {":Rigidbody": {"mass": 3}, "Crown:MeshRenderer": {"color": "#2E8B57"},
//                  "Crown/Apple": {"active": false}},
//    "components": [...], "children": [...]}
//
// The copy is made as Instantiate makes one (references inside the template
// point into the copy). "name", "tag", "layer", "active" and the keys of
// "transform" replace the template root's; each override names an object of the
// copy by its path below the root ("" for the root) and either one of its
// components (":Type", ":Type[k]") with fields to set, or its own settings (tag,
// layer, active, transform); "components" and "children" are added. References
// in overrides are paths of the file, as everywhere. Templates may hold instances
// of other templates, never of themselves.

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentReadContext.h"

namespace engine {

class DataAsset;
class GameObject;
class Scene;
class Transform;

// Tags and layer names a project declares; objects must use these.
struct ContentNames {
  std::set<std::string, std::less<>> tags{"Untagged"};
  std::map<std::string, int, std::less<>> layers{{"Default", 0}};
};

// Parses JSON text; a syntax error is a ContentError naming the byte, and nesting
// deeper than kMaxContentDepth one naming the JSON path where it goes too deep.
inline constexpr int kMaxContentDepth = 256;
nlohmann::json ParseContentJson(std::string_view text, const std::string& file);
// Reads a file of the content folder; a missing file is a ContentError.
nlohmann::json ReadContentFile(const std::string& path, const std::string& displayName);

// Creates the object `j` describes (and its subtree) in `scene` under `parent`.
GameObject& ReadObject(const nlohmann::json& j, Scene& scene, Transform* parent,
                       const ContentNames& names, ContentReadContext& ctx);
// Reads a template's file into its root, an object of its own made beforehand so
// that references may point at it while templates are still being read.
void ReadTemplateObject(const nlohmann::json& j, GameObject& root, const ContentNames& names,
                        ContentReadContext& ctx);
// Creates every root object of a scene file; they become the context's roots.
void ReadSceneObjects(const nlohmann::json& j, Scene& scene, const ContentNames& names,
                      ContentReadContext& ctx);
// Creates a data asset of the file's type with default fields; every asset of the
// project exists before any asset's fields are read, so they can refer to each other.
std::unique_ptr<DataAsset> CreateDataAsset(const nlohmann::json& j, ContentReadContext& ctx);
void ReadDataAssetFields(const nlohmann::json& j, DataAsset& asset, ContentReadContext& ctx);

}  // namespace engine
