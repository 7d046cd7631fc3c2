/*
 * Turns content JSON into objects, components and data assets, refusing keys and types it does not
 * know. ParseContentJson bounds the nesting of the text; ReadObjectAt then builds a plain object
 * itself or passes an instance to ReadInstance, and both go on through ReadObjectSettings and
 * ReadContents, which comes back to ReadObjectAt for each child. The Scope objects extend the
 * error path while they live, so a failure names the value being read. Data assets are created and
 * filled by separate calls, so that all of them can exist before any field is read.
 */
#include "engine/assets/ContentReader.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Cloner.h"
#include "engine/reflect/ContentError.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

// Refuses keys outside the allowed list, so that a misspelt one is not silently ignored. `what`
// only words the message.
void CheckKeys(const nlohmann::json& j, std::initializer_list<const char*> allowed,
               const char* what, ContentReadContext& ctx) {
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) {
      std::string list;
      for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      // Added to the path so that the error points at the unknown key and not at the object
      // holding it.
      ReadContext::Scope s(ctx, key);
      ctx.Fail("unknown field \"" + key + "\" of " + what + " (" + list + ")");
    }
  }
}

void ReadTransform(const nlohmann::json& j, Transform& t, ContentReadContext& ctx) {
  if (!j.is_object())
    ctx.Fail("expected a transform {position, rotation, scale}, got " + ReadContext::Describe(j));
  CheckKeys(j, {"position", "rotation", "scale"}, "a transform", ctx);
  // Starting from the present values means a missing key keeps what is there: an instance giving
  // just "position" keeps its template's rotation and scale.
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
  // Applied after all three are read, so a bad value leaves the transform as it was.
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
    // A missing "type" is read as null, so it is dealt with under the same path as a wrong one.
    ReadValue(j.contains("type") ? j["type"] : nlohmann::json(), type, ctx);
    const auto* entry = ctx.registry().Find(type);
    if (!entry || !entry->isComponent)
      ctx.Fail("unknown component type \"" + type + "\" (known: " + ctx.registry().Names(true) +
               ")");
  }
  // Cannot be null here: the block above has already failed for an unknown type.
  const auto& entry = *ctx.registry().Find(type);
  std::unique_ptr<Component> component = entry.createComponent();
  if (j.contains("fields")) {
    ReadContext::Scope s(ctx, "fields");
    // Fields are read before the component is attached, so the object receives it already filled.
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

// Parses text and reports errors as ContentErrors. The callback follows the parser's position in
// `levels`, which gives both the depth check and the path for its message.
nlohmann::json ParseContentJson(std::string_view text, const std::string& file) {
  // Where the parser is, so that a document nested too deep (which would exhaust
  // the stack of whatever walks it) is refused at its path while it is read.
  struct Level {
    bool array = false;
    size_t index = 0;
    std::string key;
  };
  // One entry for each open object or array: an array keeps the index of the element being read,
  // an object its latest key.
  std::vector<Level> levels;
  auto pathHere = [&] {
    std::string path;
    for (const Level& l : levels) {
      path += '/';
      if (l.array) {
        path += std::to_string(l.index);
        continue;
      }
      // Escapes the key as JSON Pointer does, so that "a/b" appears as "a~1b" and is not taken for
      // two steps.
      for (char c : l.key) path += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return path;
  };
  // An array's index moves on only when an element is complete. An object needs nothing, as its
  // next key replaces the last.
  auto valueDone = [&] {
    if (!levels.empty() && levels.back().array) ++levels.back().index;
  };
  using Event = nlohmann::json::parse_event_t;
  auto callback = [&](int, Event event, nlohmann::json& parsed) {
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // Checked before the push, so the path names the container that would go one level too
        // deep.
        if (levels.size() >= kMaxContentDepth)
          throw ContentError(file, pathHere(),
                             "nested deeper than " + std::to_string(kMaxContentDepth) + " levels");
        levels.push_back({event == Event::array_start, 0, {}});
        break;
      case Event::key:
        levels.back().key = parsed.get<std::string>();
        break;
      case Event::object_end:
      case Event::array_end:
        // Popped first, because the closed container is itself an element of the one around it: in
        // [[1,2],3] the end of the inner array moves the outer index from 0 to 1.
        levels.pop_back();
        valueDone();
        break;
      case Event::value:
        valueDone();
        break;
    }
    // Returning true keeps the value; false would drop it from the result.
    return true;
  };
  try {
    return nlohmann::json::parse(text.begin(), text.end(), callback);
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentError(file, "", "not valid JSON at byte " + std::to_string(e.byte));
  } catch (const nlohmann::json::exception&) {
    // A number too large for a double (1e999) is not a syntax error to the parser.
    throw ContentError(file, "", "not valid JSON: a number is out of range");
  }
}

nlohmann::json ReadContentFile(const std::string& path, const std::string& displayName) {
  // Binary mode keeps line ends as they are, so the byte offset in a syntax error matches the
  // file.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(displayName, "", "the file cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseContentJson(text.str(), displayName);
}

namespace {

// Deeper hierarchies are refused rather than walked: every walk of a tree (the
// reader, the cloner, the dump) recurses once per level.
constexpr int kMaxObjectDepth = 128;

// Counts `parent` and its ancestors; null gives 0, the depth of a root.
int DepthOf(const Transform* parent) {
  int depth = 0;
  for (const Transform* t = parent; t; t = t->parent()) ++depth;
  return depth;
}

// Levels of objects in the tree under and including `object`.
int HeightOf(const GameObject& object) {
  // A leaf leaves this at 0 and so returns 1.
  int height = 0;
  for (const Transform* child : object.transform().children())
    height = std::max(height, HeightOf(child->gameObject()));
  return height + 1;
}

std::string ReadName(const nlohmann::json& j, ContentReadContext& ctx) {
  ReadContext::Scope s(ctx, "name");
  std::string name;
  ReadValue(j.contains("name") ? j["name"] : nlohmann::json(), name, ctx);
  // Paths to objects are split at "/", so a name holding one could never be reached.
  if (name.empty() || name.find('/') != std::string::npos)
    ctx.Fail("an object's name must be non-empty and hold no \"/\"");
  return name;
}

// The placement and flags an object and an instance share.
void ReadObjectSettings(const nlohmann::json& j, GameObject& object, const ContentNames& names,
                        ContentReadContext& ctx) {
  // Each key that is absent leaves its setting untouched, which lets an instance or an override
  // keep what the template gave.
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
    // A layer is given by name or by number: with {"Ground": 8} in the project, "Ground" and 8
    // mean the same.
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
}

// Declared ahead because it and ReadContents call each other. A non-null `into` is an existing
// object to fill instead of creating one under `parent`.
GameObject& ReadObjectAt(const nlohmann::json& j, Scene& scene, Transform* parent, GameObject* into,
                         const ContentNames& names, ContentReadContext& ctx);

// Components, then children, added to `object`.
void ReadContents(const nlohmann::json& j, GameObject& object, Scene& scene,
                  const ContentNames& names, ContentReadContext& ctx) {
  if (j.contains("components")) {
    ReadContext::Scope s(ctx, "components");
    const auto& list = j["components"];
    if (!list.is_array())
      ctx.Fail("expected a list of components, got " + ReadContext::Describe(list));
    // The index becomes part of the error path, so a bad third component is reported under
    // components/2.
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
      ReadObjectAt(list[i], scene, &object.transform(), nullptr, names, ctx);
    }
  }
}

// "Child/Grandchild" under an instance's root ("" for the root), "Name[k]" picking
// the k-th child of that name.
GameObject& FindInInstance(GameObject& root, std::string_view path, const std::string& templateName,
                           ContentReadContext& ctx) {
  GameObject* at = &root;
  std::string_view rest = path;
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    // Without a further slash the count is npos and substr takes all that is left. For
    // "Arm/Hand[1]" the first round looks for "Arm" with no index, the second for "Hand" with k =
    // 1.
    auto [name, k] = SceneReadContext::SplitIndex(rest.substr(0, slash));
    std::vector<GameObject*> matches;
    for (Transform* child : at->transform().children()) {
      if (child->gameObject().name() == name) matches.push_back(&child->gameObject());
    }
    // Several children of one name need an index here; taking the first would tie the override to
    // the order of children.
    if (matches.size() > 1 && k < 0)
      ctx.Fail("\"" + std::string(path) + "\" is ambiguous in template \"" + templateName +
               "\": say which with \"" + std::string(name) + "[k]\"");
    const size_t index = k < 0 ? 0 : static_cast<size_t>(k);
    if (index >= matches.size())
      ctx.Fail("template \"" + templateName + "\" has no object \"" + std::string(path) + "\"");
    at = matches[index];
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return *at;
}

// One entry of an instance's "overrides": "Path:Type" -> fields of that
// component, or "Path" -> the object's own settings.
void ReadOverride(GameObject& root, const std::string& key, const nlohmann::json& value,
                  const std::string& templateName, const ContentNames& names,
                  ContentReadContext& ctx) {
  const auto colon = key.rfind(':');
  GameObject& object =
      FindInInstance(root, std::string_view(key).substr(0, colon), templateName, ctx);
  if (colon == std::string::npos) {
    if (!value.is_object())
      ctx.Fail("expected an object's settings {tag, layer, active, transform}, got " +
               ReadContext::Describe(value));
    CheckKeys(value, {"tag", "layer", "active", "transform"}, "an object's overrides", ctx);
    ReadObjectSettings(value, object, names, ctx);
    return;
  }
  auto [typeName, k] = SceneReadContext::SplitIndex(std::string_view(key).substr(colon + 1));
  const TypeRegistry::Entry* entry = ctx.registry().Find(typeName);
  if (!entry || !entry->isComponent)
    ctx.Fail("unknown component type \"" + std::string(typeName) +
             "\" (known: " + ctx.registry().Names(true) + ")");
  int index = k < 0 ? 0 : k;
  for (const auto& c : object.components()) {
    const Component& each = *c;
    // The index falls only on components of the wanted type, because the type test comes first.
    // With "Door[1]" the first Door lowers it from 1 to 0 and the second is read.
    if (std::type_index(typeid(each)) != entry->type || index-- != 0) continue;
    // Reads into the copy that belongs to this instance; the template's own component is not
    // touched.
    entry->read(entry->fromComponent(*c), value, ctx);
    return;
  }
  ctx.Fail("\"" + key.substr(0, colon) + "\" of template \"" + templateName + "\" has no " +
           std::string(typeName) + (k > 0 ? " number " + std::to_string(k) : std::string()));
}

// A copy of a template with its own name, placement, overrides and additions.
GameObject& ReadInstance(const nlohmann::json& j, Scene& scene, Transform* parent, GameObject* into,
                         const ContentNames& names, ContentReadContext& ctx) {
  CheckKeys(j,
            {"instance", "name", "tag", "layer", "active", "transform", "overrides", "components",
             "children"},
            "an instance", ctx);
  std::string templateName;
  GameObject* original = nullptr;
  {
    ReadContext::Scope s(ctx, "instance");
    templateName = reflect::ReadReference(j["instance"], ctx, {"template"}).second;
    // The default message, used as it stands when there is no database; WholeTemplate is given the
    // string to put a more exact reason in.
    std::string problem = "unknown template \"" + templateName + "\"";
    // Asks for the whole template, which may mean reading its file now, since a clone of a
    // half-read one would lack parts.
    if (ctx.assets()) original = ctx.assets()->WholeTemplate(templateName, problem);
    if (!original) ctx.Fail(problem);
    // Checked before cloning: under 126 ancestors a template 3 levels high would reach 129 and is
    // refused, while under 125 it just fits. When filling `into` the parent is null, so the
    // template's height alone counts.
    if (DepthOf(parent) + HeightOf(*original) > kMaxObjectDepth)
      ctx.Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) +
               " levels with this instance of \"" + templateName + "\"");
  }
  // Read before the copy is made, so that a bad name fails early. Left out, the copy keeps its own
  // name.
  std::optional<std::string> name;
  if (j.contains("name")) name = ReadName(j, ctx);
  SceneCloneContext clone;
  // `into` is set when a template's file is itself an instance of another template.
  GameObject& object = into ? CloneInto(*original, *into, ctx.registry(), clone)
                            : CloneObject(*original, scene, parent, ctx.registry(), clone);
  if (name) object.SetName(*name);
  ReadObjectSettings(j, object, names, ctx);
  // Overrides come before the additions below, so their paths see the template's own children
  // alone; an added child of the same name cannot make them ambiguous.
  if (j.contains("overrides")) {
    ReadContext::Scope s(ctx, "overrides");
    const auto& overrides = j["overrides"];
    if (!overrides.is_object())
      ctx.Fail("expected an object {\"Child/Path:Type\": {fields}}, got " +
               ReadContext::Describe(overrides));
    for (const auto& [key, value] : overrides.items()) {
      ReadContext::Scope k(ctx, key);
      ReadOverride(object, key, value, templateName, names, ctx);
    }
  }
  ReadContents(j, object, scene, names, ctx);
  return object;
}

GameObject& ReadObjectAt(const nlohmann::json& j, Scene& scene, Transform* parent, GameObject* into,
                         const ContentNames& names, ContentReadContext& ctx) {
  if (!j.is_object())
    ctx.Fail("expected an object {\"name\": ...}, got " + ReadContext::Describe(j));
  // The "instance" key alone decides the form. An instance may go without a name, a plain object
  // may not.
  if (j.contains("instance")) return ReadInstance(j, scene, parent, into, names, ctx);
  CheckKeys(j, {"name", "tag", "layer", "active", "transform", "components", "children"},
            "an object", ctx);
  const std::string name = ReadName(j, ctx);
  // A parent at depth 127 may still take a child, which is then level 128; one at depth 128 may
  // not.
  if (DepthOf(parent) >= kMaxObjectDepth)
    ctx.Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  GameObject& object = into ? *into : *scene.CreateObject(name, parent);
  // Needed for `into`, whose object was created earlier under another name.
  object.SetName(name);
  ReadObjectSettings(j, object, names, ctx);
  ReadContents(j, object, scene, names, ctx);
  return object;
}

}  // namespace

GameObject& ReadObject(const nlohmann::json& j, Scene& scene, Transform* parent,
                       const ContentNames& names, ContentReadContext& ctx) {
  return ReadObjectAt(j, scene, parent, nullptr, names, ctx);
}

void ReadTemplateObject(const nlohmann::json& j, GameObject& root, const ContentNames& names,
                        ContentReadContext& ctx) {
  // A null parent makes the template's depth count from its own root.
  ReadObjectAt(j, root.scene(), nullptr, &root, names, ctx);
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
  // The roots reach the context once the whole list is read, so references by path wait until the
  // caller runs the deferred ones.
  ctx.SetRoots(std::move(roots));
}

// Creates the asset without reading its fields, as these may refer to assets that do not exist
// yet; ReadDataAssetFields fills them in later.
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
    // The registry holds components and data assets together, so a component's name is refused
    // here.
    if (!entry || entry->isComponent)
      ctx.Fail("unknown data asset type \"" + type + "\" (known: " + ctx.registry().Names(false) +
               ")");
  }
  return ctx.registry().Find(type)->createAsset();
}

void ReadDataAssetFields(const nlohmann::json& j, DataAsset& asset, ContentReadContext& ctx) {
  // Looked up by the object's actual type, not by the JSON's "type" again. Without "fields" the
  // asset keeps the values it was created with.
  const auto* entry = ctx.registry().Find(std::type_index(typeid(asset)));
  if (entry && j.contains("fields")) {
    ReadContext::Scope s(ctx, "fields");
    entry->read(entry->fromAsset(asset), j["fields"], ctx);
  }
}

}  // namespace engine
