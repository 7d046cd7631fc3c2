#include "engine/assets/ContentReader.h"

#include <fstream>
#include <sstream>

#include "engine/reflect/ContentError.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

void CheckKeys(const nlohmann::json& j, std::initializer_list<const char*> allowed,
               const char* what, ContentReadContext& ctx) {
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) {
      std::string list;
      for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      ReadContext::Scope s(ctx, key);
      ctx.Fail("unknown field \"" + key + "\" of " + what + " (" + list + ")");
    }
  }
}

void ReadTransform(const nlohmann::json& j, Transform& t, ContentReadContext& ctx) {
  if (!j.is_object())
    ctx.Fail("expected a transform {position, rotation, scale}, got " + ReadContext::Describe(j));
  CheckKeys(j, {"position", "rotation", "scale"}, "a transform", ctx);
  Vec3 position = t.localPosition(), scale = t.localScale();
  Quat rotation = t.localRotation();
  if (j.contains("position")) {
    ReadContext::Scope s(ctx, "position");
    ReadValue(j["position"], position, ctx);
  }
  if (j.contains("rotation")) {
    ReadContext::Scope s(ctx, "rotation");
    ReadValue(j["rotation"], rotation, ctx);
  }
  if (j.contains("scale")) {
    ReadContext::Scope s(ctx, "scale");
    ReadValue(j["scale"], scale, ctx);
  }
  t.SetLocalPosition(position);
  t.SetLocalRotation(rotation);
  t.SetLocalScale(scale);
}

void ReadComponent(const nlohmann::json& j, GameObject& object, ContentReadContext& ctx) {
  if (!j.is_object())
    ctx.Fail("expected a component {\"type\": ..., \"fields\": {...}}, got " +
             ReadContext::Describe(j));
  CheckKeys(j, {"type", "enabled", "fields"}, "a component", ctx);
  std::string type;
  {
    ReadContext::Scope s(ctx, "type");
    ReadValue(j.contains("type") ? j["type"] : nlohmann::json(), type, ctx);
    const auto* entry = ctx.registry().Find(type);
    if (!entry || !entry->isComponent)
      ctx.Fail("unknown component type \"" + type + "\" (known: " + ctx.registry().Names(true) +
               ")");
  }
  const auto& entry = *ctx.registry().Find(type);
  std::unique_ptr<Component> component = entry.createComponent();
  if (j.contains("fields")) {
    ReadContext::Scope s(ctx, "fields");
    entry.read(entry.fromComponent(*component), j["fields"], ctx);
  }
  bool enabled = true;
  if (j.contains("enabled")) {
    ReadContext::Scope s(ctx, "enabled");
    ReadValue(j["enabled"], enabled, ctx);
  }
  Component* attached = object.AddComponent(std::move(component), *entry.componentType);
  if (!enabled) attached->SetEnabled(false);
}

}  // namespace

nlohmann::json ParseContentJson(std::string_view text, const std::string& file) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentError(file, "", "not valid JSON at byte " + std::to_string(e.byte));
  } catch (const nlohmann::json::exception&) {
    // A number too large for a double (1e999) is not a syntax error to the parser.
    throw ContentError(file, "", "not valid JSON: a number is out of range");
  }
}

nlohmann::json ReadContentFile(const std::string& path, const std::string& displayName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(displayName, "", "the file cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseContentJson(text.str(), displayName);
}

GameObject& ReadObject(const nlohmann::json& j, Scene& scene, Transform* parent,
                       const ContentNames& names, ContentReadContext& ctx) {
  if (!j.is_object())
    ctx.Fail("expected an object {\"name\": ...}, got " + ReadContext::Describe(j));
  CheckKeys(j, {"name", "tag", "layer", "active", "transform", "components", "children"},
            "an object", ctx);
  std::string name;
  {
    ReadContext::Scope s(ctx, "name");
    ReadValue(j.contains("name") ? j["name"] : nlohmann::json(), name, ctx);
    if (name.empty() || name.find('/') != std::string::npos)
      ctx.Fail("an object's name must be non-empty and hold no \"/\"");
  }
  GameObject& object = *scene.CreateObject(name, parent);
  if (j.contains("tag")) {
    ReadContext::Scope s(ctx, "tag");
    std::string tag;
    ReadValue(j["tag"], tag, ctx);
    if (!names.tags.count(tag))
      ctx.Fail("unknown tag \"" + tag + "\"; project.json lists the tags");
    object.SetTag(tag);
  }
  if (j.contains("layer")) {
    ReadContext::Scope s(ctx, "layer");
    const auto& layer = j["layer"];
    int number = 0;
    if (layer.is_string()) {
      auto it = names.layers.find(layer.get<std::string>());
      if (it == names.layers.end())
        ctx.Fail("unknown layer " + layer.dump() + "; project.json lists the layers");
      number = it->second;
    } else {
      ReadValue(layer, number, ctx);
      if (number < 0 || number >= GameObject::kLayerCount)
        ctx.Fail("layer " + std::to_string(number) + " is outside 0..31");
    }
    object.SetLayer(number);
  }
  if (j.contains("active")) {
    ReadContext::Scope s(ctx, "active");
    bool active = true;
    ReadValue(j["active"], active, ctx);
    object.SetActive(active);
  }
  if (j.contains("transform")) {
    ReadContext::Scope s(ctx, "transform");
    ReadTransform(j["transform"], object.transform(), ctx);
  }
  if (j.contains("components")) {
    ReadContext::Scope s(ctx, "components");
    const auto& list = j["components"];
    if (!list.is_array())
      ctx.Fail("expected a list of components, got " + ReadContext::Describe(list));
    for (size_t i = 0; i < list.size(); ++i) {
      ReadContext::Scope e(ctx, i);
      ReadComponent(list[i], object, ctx);
    }
  }
  if (j.contains("children")) {
    ReadContext::Scope s(ctx, "children");
    const auto& list = j["children"];
    if (!list.is_array())
      ctx.Fail("expected a list of objects, got " + ReadContext::Describe(list));
    for (size_t i = 0; i < list.size(); ++i) {
      ReadContext::Scope e(ctx, i);
      ReadObject(list[i], scene, &object.transform(), names, ctx);
    }
  }
  return object;
}

void ReadSceneObjects(const nlohmann::json& j, Scene& scene, const ContentNames& names,
                      ContentReadContext& ctx) {
  if (!j.is_object())
    ctx.Fail("expected a scene {\"objects\": [...]}, got " + ReadContext::Describe(j));
  CheckKeys(j, {"objects"}, "a scene", ctx);
  std::vector<GameObject*> roots;
  if (j.contains("objects")) {
    ReadContext::Scope s(ctx, "objects");
    const auto& list = j["objects"];
    if (!list.is_array())
      ctx.Fail("expected a list of objects, got " + ReadContext::Describe(list));
    for (size_t i = 0; i < list.size(); ++i) {
      ReadContext::Scope e(ctx, i);
      roots.push_back(&ReadObject(list[i], scene, nullptr, names, ctx));
    }
  }
  ctx.SetRoots(std::move(roots));
}

std::unique_ptr<DataAsset> CreateDataAsset(const nlohmann::json& j, ContentReadContext& ctx) {
  if (!j.is_object())
    ctx.Fail("expected a data asset {\"type\": ..., \"fields\": {...}}, got " +
             ReadContext::Describe(j));
  CheckKeys(j, {"type", "fields"}, "a data asset", ctx);
  std::string type;
  {
    ReadContext::Scope s(ctx, "type");
    ReadValue(j.contains("type") ? j["type"] : nlohmann::json(), type, ctx);
    const auto* entry = ctx.registry().Find(type);
    if (!entry || entry->isComponent)
      ctx.Fail("unknown data asset type \"" + type + "\" (known: " + ctx.registry().Names(false) +
               ")");
  }
  return ctx.registry().Find(type)->createAsset();
}

void ReadDataAssetFields(const nlohmann::json& j, DataAsset& asset, ContentReadContext& ctx) {
  const auto* entry = ctx.registry().Find(std::type_index(typeid(asset)));
  if (entry && j.contains("fields")) {
    ReadContext::Scope s(ctx, "fields");
    entry->read(entry->fromAsset(asset), j["fields"], ctx);
  }
}

}  // namespace engine
