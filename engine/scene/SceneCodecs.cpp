/*
 * Translates template references, event hooks and layer masks between JSON and live values.
 * Reading a reference takes two steps: the JSON shape is checked at once, while the lookup is
 * handed to ctx.Defer, because the named object may not exist yet. The deferred steps hold the
 * address of the value being filled, so that value must not move or die before they run. Writing
 * goes back from live targets to paths, and cloning goes through the clone context's map. A layer
 * mask refers to nothing and is read in one step.
 */
#include "engine/scene/SceneCodecs.h"

#include <cstdint>

namespace engine {

void ValueCodec<TemplateRef>::Read(const Json& j, TemplateRef& out, ReadContext& ctx) {
  out.root.Reset();
  if (j.is_null()) return;
  auto [kind, key] = reflect::ReadReference(j, ctx, {"template"});
  SceneReadContext& scene = SceneReadContext::Of(ctx);
  ctx.Defer([&out, &scene, key = key] { out.root = Ref<GameObject>(&scene.FindTemplate(key)); });
}

Json ValueCodec<TemplateRef>::Write(const TemplateRef& value, const WriteContext& ctx) {
  return SceneWriteContext::Of(ctx).ObjectRef(value.get());
}

void ValueCodec<TemplateRef>::Clone(const TemplateRef& from, TemplateRef& to,
                                    const CloneContext& ctx) {
  to.root = SceneCloneContext::Of(ctx).Remap(from.root);
}

void ValueCodec<EventHook>::Read(const Json& j, EventHook& out, ReadContext& ctx) {
  out.ClearPersistentCalls();
  if (j.is_null()) return;
  if (!j.is_array())
    ctx.Fail("expected a list of calls {\"target\": \"Path:Type\", \"method\": \"Name\"}, got " +
             ReadContext::Describe(j));
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    const Json& entry = j[i];
    if (!entry.is_object())
      ctx.Fail("expected a call {\"target\": \"Path:Type\", \"method\": \"Name\"}, got " +
               ReadContext::Describe(entry));
    for (const auto& [key, value] : entry.items()) {
      if (key != "target" && key != "method" && key != "arg" && key != "args") {
        ReadContext::Scope k(ctx, key);
        ctx.Fail("unknown key \"" + key + "\" of a call (target, method, arg, args)");
      }
    }
    EventHook::PersistentCall call;
    {
      // A missing key is read as null under that key's scope, so absent and null take the same
      // path.
      ReadContext::Scope k(ctx, "target");
      ReadValue(entry.contains("target") ? entry["target"] : Json(), call.targetPath, ctx);
    }
    {
      ReadContext::Scope k(ctx, "method");
      ReadValue(entry.contains("method") ? entry["method"] : Json(), call.method, ctx);
    }
    if (entry.contains("arg")) call.argument = entry["arg"];
    if (entry.contains("args")) call.arguments = entry["args"];
    out.AddPersistentCall(call);
    SceneReadContext& scene = SceneReadContext::Of(ctx);
    // Captures the index and not the call's address, as later entries are still being added to the
    // hook. Each entry adds one call to a list that began empty, so i fits both the JSON and the
    // hook.
    ctx.Defer([&out, &scene, i] {
      EventHook::PersistentCall& bound = out.persistentCalls()[i];
      Component* target = nullptr;
      {
        ReadContext::Scope k(scene, "target");
        target = &scene.FindComponent(bound.targetPath);
      }
      // An argument of null counts as none given.
      bound.callOn = scene.BindCall(*target, bound.method,
                                    {bound.argument.is_null() ? nullptr : &bound.argument,
                                     bound.arguments.is_null() ? nullptr : &bound.arguments});
      bound.targetObject = Ref<Object>(target);
      bound.target = target->anchor();
      bound.call = [callOn = bound.callOn, target] { callOn.Call(*target); };
    });
  }
}

Json ValueCodec<EventHook>::Write(const EventHook& hook, const WriteContext& ctx) {
  Json out = Json::array();
  for (const auto& call : hook.persistentCalls()) {
    Json entry;
    const auto* target = dynamic_cast<const Component*>(call.targetObject.get());
    // A live target gives its present path, so a renamed object is written under its new name;
    // otherwise the stored text is written back.
    entry["target"] = target ? SceneWriteContext::Of(ctx).ComponentPath(*target) : call.targetPath;
    entry["method"] = call.method;
    if (!call.argument.is_null()) entry["arg"] = call.argument;
    if (!call.arguments.is_null()) entry["args"] = call.arguments;
    out.push_back(std::move(entry));
  }
  return out;
}

void ValueCodec<EventHook>::Clone(const EventHook& from, EventHook& to, const CloneContext& ctx) {
  SceneCloneContext::Of(ctx).CloneHook(from, to);
}

// Takes a bit set, bare or as {"value": n}, or a list of layers: [0, 8] sets bits 0 and 8, giving
// 1 + 256 = 257. An empty list gives 0, and a repeated layer changes nothing.
void ValueCodec<LayerMask>::Read(const Json& j, LayerMask& out, ReadContext& ctx) {
  if (j.is_object() && j.size() == 1 && j.contains("value")) {
    ReadContext::Scope s(ctx, "value");
    reflect::ReadInteger(j["value"], out.value, ctx);
    return;
  }
  if (j.is_number()) {
    reflect::ReadInteger(j, out.value, ctx);
    return;
  }
  if (!j.is_array())
    ctx.Fail("expected a list of layer numbers or a bit set, got " + ReadContext::Describe(j));
  out.value = 0;
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    int layer = 0;
    reflect::ReadInteger(j[i], layer, ctx);
    // Checked before the shift, which is undefined for a negative count or one of 32 and more.
    if (layer < 0 || layer > 31) ctx.Fail("layer " + std::to_string(layer) + " is outside 0..31");
    out.value |= uint32_t{1} << layer;
  }
}
Json ValueCodec<LayerMask>::Write(const LayerMask& mask, const WriteContext&) {
  Json out = Json::array();
  for (int layer = 0; layer < 32; ++layer) {
    if (mask.Contains(layer)) out.push_back(layer);
  }
  return out;
}

}  // namespace engine
