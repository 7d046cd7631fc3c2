#pragma once
// Reading, writing and cloning of reflected values. A class is reflected by the
// BOOST_DESCRIBE_CLASS line at the end of its declaration; every described data
// member is a field, named in JSON by its C++ name. Field kinds and their JSON:
//
//   bool                      true / false
//   int32_t, int64_t, ...     a whole number (range checked)
//   float, double             a number
//   std::string               a string
//   described enum            its enumerator's name, or a number
//   Vec2 / Vec3 / Vec4        [x, y] / [x, y, z] / [x, y, z, w]
//   Quat                      Euler angles in degrees [x, y, z]
//   Color                     [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"
//   LayerMask                 a list of layer numbers [0, 8], or the bit set as a number
//   std::vector<T>            a list
//   std::array<T, N>          a list of exactly N
//   described record          an object of its fields (missing ones keep their defaults)
//   Ref<GameObject>           {"object": "Path"} or {"template": "Name"}; null for none
//   Ref<Transform>            the same, or {"component": "Path:Transform"}
//   Ref<SomeComponent>        {"component": "Path:Type"} (":Type" may be left out)
//   TemplateRef               {"template": "Name"}
//   T* (T an Asset)           {"asset": "Name"} or a registered kind: {"sprite": "f.png"}
//   EventHook                 [{"target": "Path:Type", "method": "Name", "arg": value}]
//
// Fields a content file leaves out keep the value of a default-constructed object.

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Decimal.h"
#include "engine/math/Math.h"
#include "engine/reflect/CloneContext.h"
#include "engine/reflect/FieldAttribute.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TemplateRef.h"
#include "engine/reflect/WriteContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"

namespace engine {

using Json = nlohmann::json;

// The registered name of a type, or its C++ name.
std::string TypeNameOf(const TypeRegistry& registry, const std::type_info& type);

namespace reflect {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
constexpr bool kIsGlmVector =
    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>;

template <class T>
constexpr bool kIsAssetPointer =
    std::is_pointer_v<T>&& std::is_base_of_v<Asset, std::remove_cv_t<std::remove_pointer_t<T>>>;

template <class T>
constexpr bool kIsRecord = std::is_class_v<T>&& boost::describe::has_describe_members<T>::value &&
                           !std::is_base_of_v<Component, T> && !std::is_base_of_v<Asset, T>;

template <class T>
using DataMembers = boost::describe::describe_members<T, boost::describe::mod_any_access |
                                                             boost::describe::mod_inherited>;

// True for every type this header can read, write and clone.
template <class T>
consteval bool Reflectable() {
  if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                std::is_same_v<T, std::string> || kIsGlmVector<T> || std::is_same_v<T, Quat> ||
                std::is_same_v<T, Color> || std::is_same_v<T, LayerMask> ||
                std::is_same_v<T, TemplateRef> || std::is_same_v<T, EventHook> ||
                kIsAssetPointer<T> || kIsRecord<T>) {
    return true;
  } else if constexpr (IsRef<T>::value) {
    using U = typename IsRef<T>::Target;
    return std::is_same_v<U, GameObject> || std::is_same_v<U, Transform> ||
           std::is_base_of_v<Component, U>;
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    return Reflectable<typename T::value_type>();
  } else {
    return false;
  }
}

template <class T>
constexpr bool kAlwaysFalse = false;

// Floats go to JSON as the shortest decimal that reads back to the same float.
inline Json FloatToJson(float value) {
  if (!std::isfinite(value)) return nullptr;
  double shortest = 0.0;
  ParseDecimal(ShortestDecimal(value), shortest);
  return shortest;
}

void ReadFloats(const Json& j, float* out, size_t count, ReadContext& ctx, const char* what);
void ReadColor(const Json& j, Color& out, ReadContext& ctx);
void ReadLayerMask(const Json& j, LayerMask& out, ReadContext& ctx);
Json WriteLayerMask(const LayerMask& mask);
// The one key and string value of a reference object, checked against `kinds`.
std::pair<std::string, std::string> ReadReference(const Json& j, ReadContext& ctx,
                                                  std::initializer_list<const char*> kinds);
void ReadHook(const Json& j, EventHook& out, ReadContext& ctx);
Json WriteHook(const EventHook& hook, const WriteContext& ctx);

template <class T>
void ReadInteger(const Json& j, T& out, ReadContext& ctx) {
  if (j.is_number_unsigned()) {
    const auto v = j.get<uint64_t>();
    if (!std::in_range<T>(v)) ctx.Fail("the number " + std::to_string(v) + " is out of range");
    out = static_cast<T>(v);
  } else if (j.is_number_integer()) {
    const auto v = j.get<int64_t>();
    if (!std::in_range<T>(v)) ctx.Fail("the number " + std::to_string(v) + " is out of range");
    out = static_cast<T>(v);
  } else if (j.is_number_float()) {
    const double v = j.get<double>();
    if (std::trunc(v) != v || v < static_cast<double>(std::numeric_limits<T>::min()) ||
        v > static_cast<double>(std::numeric_limits<T>::max()))
      ctx.Fail("expected a whole number, got " + ReadContext::Describe(j));
    out = static_cast<T>(v);
  } else {
    ctx.Fail("expected a whole number, got " + ReadContext::Describe(j));
  }
}

template <class T>
void ReadFields(const Json& j, T& out, ReadContext& ctx);
template <class T>
Json WriteFields(const T& value, const WriteContext& ctx);
template <class T>
void CloneFields(const T& from, T& to, const CloneContext& ctx);

}  // namespace reflect

template <class T>
void ReadValue(const Json& j, T& out, ReadContext& ctx) {
  using namespace reflect;
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) ctx.Fail("expected true or false, got " + ReadContext::Describe(j));
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(j, out, ctx);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) ctx.Fail("expected a number, got " + ReadContext::Describe(j));
    const double v = j.get<double>();
    if (std::is_same_v<T, float> && std::abs(v) > std::numeric_limits<float>::max())
      ctx.Fail("the number " + j.dump() + " is out of range");
    out = static_cast<T>(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) ctx.Fail("expected a string, got " + ReadContext::Describe(j));
    out = j.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      if (j.is_string()) {
        const auto name = j.get<std::string>();
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto d) {
          if (!found && name == d.name) {
            found = true;
            out = d.value;
          }
        });
        if (!found)
          ctx.Fail("\"" + name + "\" is not a value of " + TypeNameOf(ctx.registry(), typeid(T)));
        return;
      }
    }
    std::underlying_type_t<T> raw{};
    if (!j.is_number())
      ctx.Fail("expected a name or number of " + TypeNameOf(ctx.registry(), typeid(T)) + ", got " +
               ReadContext::Describe(j));
    ReadInteger(j, raw, ctx);
    out = static_cast<T>(raw);
  } else if constexpr (kIsGlmVector<T>) {
    ReadFloats(j, &out[0], T::length(), ctx, "numbers");
  } else if constexpr (std::is_same_v<T, Quat>) {
    Vec3 euler{};
    ReadFloats(j, &euler[0], 3, ctx, "Euler angles in degrees");
    out = Euler(euler);
  } else if constexpr (std::is_same_v<T, Color>) {
    ReadColor(j, out, ctx);
  } else if constexpr (std::is_same_v<T, LayerMask>) {
    ReadLayerMask(j, out, ctx);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) ctx.Fail("expected a list, got " + ReadContext::Describe(j));
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ReadContext::Scope s(ctx, i);
      ReadValue(j[i], out[i], ctx);
    }
  } else if constexpr (IsStdArray<T>::value) {
    if (!j.is_array() || j.size() != out.size())
      ctx.Fail("expected a list of " + std::to_string(out.size()) + ", got " +
               ReadContext::Describe(j));
    for (size_t i = 0; i < out.size(); ++i) {
      ReadContext::Scope s(ctx, i);
      ReadValue(j[i], out[i], ctx);
    }
  } else if constexpr (IsRef<T>::value) {
    using U = typename IsRef<T>::Target;
    out.Reset();
    if (j.is_null()) return;
    auto [kind, key] = ReadReference(
        j, ctx,
        std::is_same_v<U, GameObject> ? std::initializer_list<const char*>{"object", "template"}
        : std::is_same_v<U, Transform>
            ? std::initializer_list<const char*>{"object", "template", "component"}
            : std::initializer_list<const char*>{"component"});
    ctx.Defer([&out, &ctx, kind = kind, key = key] {
      if constexpr (std::is_same_v<U, GameObject> || std::is_same_v<U, Transform>) {
        GameObject* target = nullptr;
        if (kind == "template") {
          target = &ctx.FindTemplate(key);
        } else if (kind == "object") {
          target = &ctx.FindObject(key);
        }
        if (target) {
          if constexpr (std::is_same_v<U, GameObject>)
            out = Ref<U>(target);
          else
            out = Ref<U>(&target->transform());
          return;
        }
      }
      if constexpr (std::is_same_v<U, Transform>) {
        // {"component": "Path:Transform"}: the object's own transform.
        const auto colon = key.rfind(':');
        if (colon == std::string::npos || key.substr(colon + 1) != "Transform")
          ctx.Fail("a transform is referred to as {\"object\": path} or \"Path:Transform\"");
        out = Ref<U>(&ctx.FindObject(key.substr(0, colon)).transform());
      } else if constexpr (std::is_base_of_v<Component, U>) {
        Component* found = nullptr;
        if (key.find(':') == std::string::npos) {
          found = ctx.FindObject(key).template GetComponent<U>();
          if (!found) ctx.Fail("\"" + key + "\" has no " + TypeNameOf(ctx.registry(), typeid(U)));
        } else {
          found = &ctx.FindComponent(key);
        }
        U* typed = dynamic_cast<U*>(found);
        if (!typed)
          ctx.Fail("\"" + key + "\" is a " + TypeNameOf(ctx.registry(), typeid(*found)) +
                   ", not a " + TypeNameOf(ctx.registry(), typeid(U)));
        out = Ref<U>(typed);
      }
    });
  } else if constexpr (std::is_same_v<T, TemplateRef>) {
    out.root.Reset();
    if (j.is_null()) return;
    auto [kind, key] = ReadReference(j, ctx, {"template"});
    ctx.Defer([&out, &ctx, key = key] { out.root = Ref<GameObject>(&ctx.FindTemplate(key)); });
  } else if constexpr (kIsAssetPointer<T>) {
    using U = std::remove_cv_t<std::remove_pointer_t<T>>;
    out = nullptr;
    if (j.is_null()) return;
    auto [kind, key] = ReadReference(j, ctx, {});
    Asset& asset = ctx.FindAsset(kind, key);
    U* typed = dynamic_cast<U*>(&asset);
    if (!typed)
      ctx.Fail("\"" + key + "\" is a " + TypeNameOf(ctx.registry(), typeid(asset)) + ", not a " +
               TypeNameOf(ctx.registry(), typeid(U)));
    out = typed;
  } else if constexpr (std::is_same_v<T, EventHook>) {
    ReadHook(j, out, ctx);
  } else if constexpr (kIsRecord<T>) {
    ReadFields(j, out, ctx);
  } else {
    static_assert(kAlwaysFalse<T>, "this field type cannot be reflected");
  }
}

template <class T>
Json WriteValue(const T& value, const WriteContext& ctx) {
  using namespace reflect;
  if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, double> ||
                std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      Json out;
      boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto d) {
        if (out.is_null() && d.value == value) out = d.name;
      });
      if (!out.is_null()) return out;
    }
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (kIsGlmVector<T>) {
    Json out = Json::array();
    for (int i = 0; i < T::length(); ++i) out.push_back(FloatToJson(value[i]));
    return out;
  } else if constexpr (std::is_same_v<T, Quat>) {
    // Rounded to 1e-4 degrees so that a rotation read back and written again
    // gives the same text (float Euler conversion drifts in the last digits).
    Vec3 e = EulerAngles(value);
    for (int i = 0; i < 3; ++i) {
      float r = std::round(e[i] * 1e4f) / 1e4f;
      e[i] = (r >= 360.0f || r == 0.0f) ? 0.0f : r;
    }
    return WriteValue(e, ctx);
  } else if constexpr (std::is_same_v<T, Color>) {
    return Json::array(
        {FloatToJson(value.r), FloatToJson(value.g), FloatToJson(value.b), FloatToJson(value.a)});
  } else if constexpr (std::is_same_v<T, LayerMask>) {
    return WriteLayerMask(value);
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    Json out = Json::array();
    for (const auto& element : value) out.push_back(WriteValue(element, ctx));
    return out;
  } else if constexpr (IsRef<T>::value) {
    using U = typename IsRef<T>::Target;
    if constexpr (std::is_same_v<U, GameObject>) {
      return ctx.ObjectRef(value.get());
    } else if constexpr (std::is_same_v<U, Transform>) {
      return ctx.ObjectRef(value ? &value->gameObject() : nullptr);
    } else {
      return ctx.ComponentRef(value.get());
    }
  } else if constexpr (std::is_same_v<T, TemplateRef>) {
    return ctx.ObjectRef(value.get());
  } else if constexpr (kIsAssetPointer<T>) {
    return ctx.AssetRef(value);
  } else if constexpr (std::is_same_v<T, EventHook>) {
    return WriteHook(value, ctx);
  } else if constexpr (kIsRecord<T>) {
    return WriteFields(value, ctx);
  } else {
    static_assert(kAlwaysFalse<T>, "this field type cannot be reflected");
  }
}

template <class T>
void CloneValue(const T& from, T& to, const CloneContext& ctx) {
  using namespace reflect;
  if constexpr (IsRef<T>::value) {
    to = ctx.Remap(from);
  } else if constexpr (std::is_same_v<T, TemplateRef>) {
    to.root = ctx.Remap(from.root);
  } else if constexpr (IsVector<T>::value) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CloneValue(from[i], to[i], ctx);
  } else if constexpr (IsStdArray<T>::value) {
    for (size_t i = 0; i < from.size(); ++i) CloneValue(from[i], to[i], ctx);
  } else if constexpr (std::is_same_v<T, EventHook>) {
    ctx.CloneHook(from, to);
  } else if constexpr (kIsRecord<T>) {
    CloneFields(from, to, ctx);
  } else {
    to = from;
  }
}

namespace reflect {

template <class T>
void ReadFields(const Json& j, T& out, ReadContext& ctx) {
  if (!j.is_object())
    ctx.Fail("expected an object of fields of " + TypeNameOf(ctx.registry(), typeid(T)) + ", got " +
             ReadContext::Describe(j));
  for (const auto& item : j.items()) {
    const std::string& key = item.key();
    const Json& value = item.value();
    ReadContext::Scope s(ctx, key);
    bool found = false;
    boost::mp11::mp_for_each<DataMembers<T>>([&](auto d) {
      if (found || key != d.name) return;
      found = true;
      if (HasFieldAttribute<T, NotStored>(d.name))
        ctx.Fail("field \"" + key + "\" is run-time state and is not read from content");
      ReadValue(value, out.*d.pointer, ctx);
    });
    if (!found)
      ctx.Fail("unknown field \"" + key + "\" of " + TypeNameOf(ctx.registry(), typeid(T)));
  }
}

template <class T>
Json WriteFields(const T& value, const WriteContext& ctx) {
  Json out = Json::object();
  boost::mp11::mp_for_each<DataMembers<T>>([&](auto d) {
    if (!ctx.options().runtimeFields && HasFieldAttribute<T, NotStored>(d.name)) return;
    out[d.name] = WriteValue(value.*d.pointer, ctx);
  });
  return out;
}

template <class T>
void CloneFields(const T& from, T& to, const CloneContext& ctx) {
  boost::mp11::mp_for_each<DataMembers<T>>(
      [&](auto d) { CloneValue(from.*d.pointer, to.*d.pointer, ctx); });
}

template <class T>
T& Self(Object& o) {
  return static_cast<T&>(static_cast<Component&>(o));
}

template <class F>
struct MethodTraits;
#define DRIFTWOOD_METHOD_TRAITS(QUALIFIERS)        \
  template <class R, class C, class... A>          \
  struct MethodTraits<R (C::*)(A...) QUALIFIERS> { \
    using Args = boost::mp11::mp_list<A...>;       \
  };
DRIFTWOOD_METHOD_TRAITS()
DRIFTWOOD_METHOD_TRAITS(const)
DRIFTWOOD_METHOD_TRAITS(noexcept)
DRIFTWOOD_METHOD_TRAITS(const noexcept)
#undef DRIFTWOOD_METHOD_TRAITS

// A call of T's described method `name` on a given T (passed as its Object
// base), with `arg` (null or absent for none) read into its one parameter.
template <class T>
std::function<void(Object&)> BindMethod(std::string_view name, const Json* arg, ReadContext& ctx) {
  using namespace boost::describe;
  using Methods = describe_members<T, mod_any_access | mod_function | mod_inherited>;
  std::function<void(Object&)> bound;
  bool found = false;
  const bool hasArg = arg && !arg->is_null();
  boost::mp11::mp_for_each<Methods>([&](auto d) {
    if (found || name != d.name) return;
    found = true;
    using Args = typename MethodTraits<std::remove_cv_t<decltype(d.pointer)>>::Args;
    if constexpr (boost::mp11::mp_size<Args>::value == 0) {
      if (hasArg) ctx.Fail("method \"" + std::string(name) + "\" takes no argument");
      bound = [m = d.pointer](Object& o) { (Self<T>(o).*m)(); };
    } else if constexpr (boost::mp11::mp_size<Args>::value == 1) {
      using A = std::remove_cvref_t<boost::mp11::mp_first<Args>>;
      if constexpr (Reflectable<A>() && std::is_default_constructible_v<A> &&
                    !std::is_same_v<A, EventHook>) {
        if (!hasArg)
          ctx.Fail("method \"" + std::string(name) + "\" takes an argument; give it as \"arg\"");
        auto value = std::make_shared<A>();
        {
          ReadContext::Scope s(ctx, "arg");
          ReadValue(*arg, *value, ctx);
        }
        bound = [m = d.pointer, value](Object& o) { (Self<T>(o).*m)(*value); };
      } else {
        ctx.Fail("method \"" + std::string(name) + "\" takes an argument content cannot give");
      }
    } else {
      ctx.Fail("method \"" + std::string(name) + "\" takes more than one argument");
    }
  });
  if (!found)
    ctx.Fail(TypeNameOf(ctx.registry(), typeid(T)) + " has no method \"" + std::string(name) +
             "\"");
  return bound;
}

}  // namespace reflect
}  // namespace engine
