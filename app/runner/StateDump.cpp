/*
 * Turns the state of a running game into one JSON object. StateDump walks the scene from its
 * roots, and AddObject appends each object ahead of its children to one flat list, where the path
 * tells the hierarchy. Assets, preferences, log, sounds and vibrations are then added beside it.
 * One write context, with runtime fields switched on, serves the components and the assets alike.
 * Objects and components that are being destroyed are left out.
 */
#include "app/runner/StateDump.h"

#include "engine/assets/Content.h"
#include "engine/assets/ContentWriter.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/device/RecordingVibrator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace driftwood {

namespace {

using nlohmann::json;

json Vector(const engine::Vec3& v) {
  return json::array({v.x, v.y, v.z});
}

void AddObject(const engine::GameObject& object, const engine::ContentWriteContext& ctx,
               json& out) {
  const engine::Transform& t = object.transform();
  json components = json::array();
  for (const auto& c : object.components()) {
    if (!c->destroying()) components.push_back(engine::WriteComponent(*c, ctx));
  }
  json entry = {{"path", engine::SceneWriteContext::PathOf(object)},
                {"name", object.name()},
                {"active", object.activeSelf()},
                {"activeInHierarchy", object.activeInHierarchy()},
                {"tag", object.tag()},
                {"layer", object.layer()},
                {"position", Vector(t.position())},
                {"rotation", Vector(t.eulerAngles())},
                {"localScale", Vector(t.localScale())},
                {"components", std::move(components)}};
  if (const auto* rt = object.GetComponent<engine::RectTransform>()) {
    const engine::Rect r = rt->ScreenRect();
    entry["screenRect"] = json::array({r.x, r.y, r.width, r.height});
  }
  out.push_back(std::move(entry));
  for (const engine::Transform* child : t.children()) {
    // Skipping an object here leaves out everything below it as well.
    if (!child->gameObject().destroying()) AddObject(child->gameObject(), ctx, out);
  }
}

// {"ints": {...}, "floats": {...}, "strings": {...}} flattened to one map.
json Prefs() {
  json flat = json::object();
  // With exceptions off, text that does not parse gives a discarded value, which is not an object,
  // so the result is an empty map instead of a throw.
  const json typed = json::parse(engine::PlayerPrefs::store().ToJson(), nullptr, false);
  if (!typed.is_object()) return flat;
  for (const char* kind : {"ints", "floats", "strings"}) {
    // at() below throws on a missing key, so an absent kind is passed over first.
    if (!typed.contains(kind)) continue;
    // The kinds share one map and later ones win: a key stored both as an int and as a string
    // comes out as the string.
    for (const auto& [key, value] : typed.at(kind).items()) flat[key] = value;
  }
  return flat;
}

json Sounds(const engine::RecordingMixer& mixer) {
  json out = json::array();
  for (const auto& e : mixer.events()) {
    using Kind = engine::RecordingMixer::Kind;
    // Only the starts of sounds are reported; other recorded events are dropped.
    if (e.kind != Kind::Play && e.kind != Kind::PlayOneShot) continue;
    out.push_back(
        {{"frame", e.frame}, {"source", e.sourcePath}, {"clip", e.clipName}, {"pitch", e.pitch}});
  }
  return out;
}

// Named as the phone's vibrator service names its calls.
json Vibrations(const engine::RecordingVibrator& vibrator) {
  json out = json::array();
  for (const auto& c : vibrator.calls()) {
    using Kind = engine::RecordingVibrator::Kind;
    json args = json::array();
    // A cancel keeps the empty list. 40 ms gives [40], and the pattern 0, 50 with repeat -1 gives
    // [[0, 50], -1], the pattern staying a list of its own.
    if (c.kind == Kind::VibrateFor) args.push_back(c.milliseconds);
    if (c.kind == Kind::VibratePattern) {
      args.push_back(c.pattern);
      args.push_back(c.repeat);
    }
    out.push_back({{"frame", c.frame},
                   {"call", c.kind == Kind::Cancel ? "cancel" : "vibrate"},
                   {"args", std::move(args)}});
  }
  return out;
}

}  // namespace

json StateDump(engine::Runtime& runtime, const engine::Content& content,
               const std::vector<std::string>& log, const engine::RecordingMixer& mixer,
               const engine::RecordingVibrator& vibrator) {
  const engine::ContentWriteContext ctx(content.registry(), &content.assets(),
                                        engine::WriteOptions{.runtimeFields = true});
  json objects = json::array();
  for (const engine::Transform* root : runtime.scene().roots()) {
    if (!root->gameObject().destroying()) AddObject(root->gameObject(), ctx, objects);
  }
  json assets = json::object();
  for (const engine::DataAsset* asset : content.assets().dataAssets()) {
    // Keyed by name, so of two assets with the same name the later one remains.
    assets[asset->name()] = engine::WriteAsset(*asset, ctx);
  }
  const engine::Time::State& time = runtime.time();
  return {{"frame", time.frameCount},
          {"time", time.time},
          {"timeScale", time.timeScale},
          {"objects", std::move(objects)},
          {"assets", std::move(assets)},
          {"prefs", Prefs()},
          {"log", log},
          {"sounds", Sounds(mixer)},
          {"vibrations", Vibrations(vibrator)}};
}

}  // namespace driftwood
