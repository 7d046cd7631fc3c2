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

// Parses JSON text; a syntax error is a ContentError naming the byte.
nlohmann::json ParseContentJson(std::string_view text, const std::string& file);
// Reads a file of the content folder; a missing file is a ContentError.
nlohmann::json ReadContentFile(const std::string& path, const std::string& displayName);

// Creates the object `j` describes (and its subtree) in `scene` under `parent`.
GameObject& ReadObject(const nlohmann::json& j, Scene& scene, Transform* parent,
                       const ContentNames& names, ContentReadContext& ctx);
// Creates every root object of a scene file; they become the context's roots.
void ReadSceneObjects(const nlohmann::json& j, Scene& scene, const ContentNames& names,
                      ContentReadContext& ctx);
// Creates a data asset of the file's type with default fields; every asset of the
// project exists before any asset's fields are read, so they can refer to each other.
std::unique_ptr<DataAsset> CreateDataAsset(const nlohmann::json& j, ContentReadContext& ctx);
void ReadDataAssetFields(const nlohmann::json& j, DataAsset& asset, ContentReadContext& ctx);

}  // namespace engine
