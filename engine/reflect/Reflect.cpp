#include "engine/reflect/Reflect.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine::reflect {

void ReadFloats(const Json& j, float* out, size_t count, ReadContext& ctx, const char* what) {
  if (!j.is_array() || j.size() != count)
    ctx.Fail("expected a list of " + std::to_string(count) + " " + what + ", got " +
             ReadContext::Describe(j));
  for (size_t i = 0; i < count; ++i) {
    ReadContext::Scope s(ctx, i);
    ReadValue(j[i], out[i], ctx);
  }
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void ReadColor(const Json& j, Color& out, ReadContext& ctx) {
  if (j.is_string()) {
    // 8-bit form: "#RRGGBB" or "#RRGGBBAA".
    const auto text = j.get<std::string>();
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool ok = text.size() == 7 || text.size() == 9;
    ok = ok && text[0] == '#';
    for (size_t i = 1; ok && i < text.size(); i += 2) {
      const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
      ok = hi >= 0 && lo >= 0;
      if (ok) channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (!ok)
      ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + ReadContext::Describe(j));
    out = {channels[0], channels[1], channels[2], channels[3]};
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4))
    ctx.Fail("expected a colour [r, g, b] or [r, g, b, a] in 0..1, or \"#RRGGBB\", got " +
             ReadContext::Describe(j));
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  ReadFloats(j, channels, j.size(), ctx, "colour channels");
  out = {channels[0], channels[1], channels[2], channels[3]};
}

void ReadLayerMask(const Json& j, LayerMask& out, ReadContext& ctx) {
  if (j.is_object() && j.size() == 1 && j.contains("value")) {
    ReadContext::Scope s(ctx, "value");
    ReadInteger(j["value"], out.value, ctx);
    return;
  }
  if (j.is_number()) {
    ReadInteger(j, out.value, ctx);
    return;
  }
  if (!j.is_array())
    ctx.Fail("expected a list of layer numbers or a bit set, got " + ReadContext::Describe(j));
  out.value = 0;
  for (size_t i = 0; i < j.size(); ++i) {
    ReadContext::Scope s(ctx, i);
    int layer = 0;
    ReadInteger(j[i], layer, ctx);
    if (layer < 0 || layer > 31) ctx.Fail("layer " + std::to_string(layer) + " is outside 0..31");
    out.value |= uint32_t{1} << layer;
  }
}

Json WriteLayerMask(const LayerMask& mask) {
  Json out = Json::array();
  for (int layer = 0; layer < 32; ++layer) {
    if (mask.Contains(layer)) out.push_back(layer);
  }
  return out;
}

std::pair<std::string, std::string> ReadReference(const Json& j, ReadContext& ctx,
                                                  std::initializer_list<const char*> kinds) {
  std::string expected;
  for (const char* k : kinds)
    expected += (expected.empty() ? "{\"" : " or {\"") + std::string(k) + "\": ...}";
  if (expected.empty()) expected = "{\"asset\": name} or another asset reference";
  if (!j.is_object() || j.size() != 1 || !j.begin().value().is_string())
    ctx.Fail("expected a reference " + expected + " or null, got " + ReadContext::Describe(j));
  const std::string kind = j.begin().key();
  bool allowed =
      kinds.size() == 0 ? kind != "object" && kind != "component" && kind != "template" : false;
  for (const char* k : kinds) allowed = allowed || kind == k;
  if (!allowed) ctx.Fail("wrong kind of reference \"" + kind + "\" here; expected " + expected);
  if (kinds.size() == 0 && kind != "asset" && !ctx.registry().FindReferenceKind(kind))
    ctx.Fail("unknown kind of reference \"" + kind + "\"");
  return {kind, j.begin().value().get<std::string>()};
}

std::string CountOfArguments(size_t n) {
  return std::to_string(n) + (n == 1 ? " argument" : " arguments");
}

void ReadHook(const Json& j, EventHook& out, ReadContext& ctx) {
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
    ctx.Defer([&out, &ctx, i] {
      EventHook::PersistentCall& bound = out.persistentCalls()[i];
      Component* target = nullptr;
      {
        ReadContext::Scope k(ctx, "target");
        target = &ctx.FindComponent(bound.targetPath);
      }
      const TypeRegistry::Entry* type = ctx.registry().Find(std::type_index(typeid(*target)));
      const CallArguments args{bound.argument.is_null() ? nullptr : &bound.argument,
                               bound.arguments.is_null() ? nullptr : &bound.arguments};
      bound.callOn = type->bind(bound.method, args, ctx);
      bound.targetObject = Ref<Object>(target);
      bound.target = target->anchor();
      bound.call = [callOn = bound.callOn, target] { callOn->Call(*target); };
    });
  }
}

Json WriteHook(const EventHook& hook, const WriteContext& ctx) {
  Json out = Json::array();
  for (const auto& call : hook.persistentCalls()) {
    Json entry;
    const auto* target = dynamic_cast<const Component*>(call.targetObject.get());
    entry["target"] = target ? ctx.ComponentPath(*target) : call.targetPath;
    entry["method"] = call.method;
    if (!call.argument.is_null()) entry["arg"] = call.argument;
    if (!call.arguments.is_null()) entry["args"] = call.arguments;
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace engine::reflect
