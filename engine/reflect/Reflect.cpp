/*
 * Checks and unpacks JSON for the templated readers: float lists of a fixed length, and
 * references, which become a kind and key for the caller to look up. The code after each Fail
 * relies on it not returning.
 */
#include "engine/reflect/Reflect.h"

namespace engine::reflect {

std::string CountOfArguments(size_t n) {
  return std::to_string(n) + (n == 1 ? " argument" : " arguments");
}

void ReadFloats(const Json& j, float* out, size_t count, ReadContext& ctx, const char* what) {
  if (!j.is_array() || j.size() != count)
    ctx.Fail("expected a list of " + std::to_string(count) + " " + what + ", got " +
             ReadContext::Describe(j));
  for (size_t i = 0; i < count; ++i) {
    ReadContext::Scope s(ctx, i);
    ReadValue(j[i], out[i], ctx);
  }
}

std::pair<std::string, std::string> ReadReference(const Json& j, ReadContext& ctx,
                                                  std::initializer_list<const char*> kinds) {
  std::string expected;
  for (const char* k : kinds)
    expected += (expected.empty() ? "{\"" : " or {\"") + std::string(k) + "\": ...}";
  if (expected.empty()) expected = "{\"asset\": name} or another asset reference";
  // Null is refused here too, so a caller that accepts null must handle it first, as ReadValue
  // does for asset pointers.
  if (!j.is_object() || j.size() != 1 || !j.begin().value().is_string())
    ctx.Fail("expected a reference " + expected + " or null, got " + ReadContext::Describe(j));
  const std::string kind = j.begin().key();
  // With no kinds listed, all but these three pass on to the registration check below; otherwise
  // the loop must find a match.
  bool allowed =
      kinds.size() == 0 ? kind != "object" && kind != "component" && kind != "template" : false;
  for (const char* k : kinds) allowed = allowed || kind == k;
  if (!allowed) ctx.Fail("wrong kind of reference \"" + kind + "\" here; expected " + expected);
  if (kinds.size() == 0 && kind != "asset" && !ctx.KnowsReferenceKind(kind))
    ctx.Fail("unknown kind of reference \"" + kind + "\"");
  return {kind, j.begin().value().get<std::string>()};
}

}  // namespace engine::reflect
