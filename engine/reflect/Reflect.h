#pragma once
// Reading, writing and cloning of reflected values. A class is reflected by the
// BOOST_DESCRIBE_CLASS line at the end of its declaration; every described data
// member is a field, named in JSON by its C++ name. The kinds this header knows:
//
//   bool                      true / false
//   int32_t, int64_t, ...     a whole number (range checked)
//   float, double             a number
//   std::string               a string
//   described enum            its enumerator's name, or a number
//   std::vector<T>            a list
//   std::array<T, N>          a list of exactly N
//   described record          an object of its fields (missing ones keep their defaults)
//   T* (T an Asset)           {"asset": "Name"} or a registered kind: {"sprite": "f.png"}
//
// Every other kind is read by a ValueCodec specialised by the module that owns the
// type (engine/math/MathCodecs.h: vectors, rotations, colours; engine/scene/
// SceneCodecs.h: references, templates, event hooks, layer masks). A Register.cpp
// includes engine/scene/TypeRegistry.h, which brings all of them.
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
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/reflect/Asset.h"
#include "engine/reflect/CloneContext.h"
#include "engine/reflect/Decimal.h"
#include "engine/reflect/FieldAttribute.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/WriteContext.h"

namespace engine {

using Json = nlohmann::json;

// How a value of a type this header does not know is read, written and cloned.
// The module that owns the type specialises it:
//
//   template <> struct ValueCodec<Vec3> {
//     static void Read(const Json& j, Vec3& out, ReadContext& ctx);
//     static Json Write(const Vec3& value, const WriteContext& ctx);
//     // Optional: Clone(from, to, ctx) (else copied), kReflectable (else true),
//     // kHookArgument (else true: a hook's call may pass one).
//   };
//
// A codec comes before the built-in kinds, so it may also replace the record
// reading of a described struct.
template <class T>
struct ValueCodec;

// How a hook's or script call's argument for a parameter of type P is kept
// between reading and calling. A module whose parameters need more (a pointer to
// a scene thing, kept weakly and checked when called) specialises it.
template <class P>
struct HookParameter {
  using Stored = std::remove_cvref_t<P>;
  // False skips the call, as for a gone target.
  static bool Present(const Stored&) { return true; }
  static Stored& Pass(Stored& stored) { return stored; }
  // True refuses a null value in content.
  static constexpr bool kNeedsValue = false;
};

// A method and the argument values content gave it, callable on any object of
// the method's class (passed as a pointer to it).
class BoundMethod {
 public:
  virtual ~BoundMethod() = default;
  virtual void Call(void* self) const = 0;
  // The same call with the references among its arguments pointed into a clone.
  virtual std::shared_ptr<const BoundMethod> Remapped(const CloneContext& ctx) const = 0;
};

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
concept HasCodec = requires {
  sizeof(ValueCodec<T>);
};

template <class T>
constexpr bool kIsAssetPointer =
    std::is_pointer_v<T>&& std::is_base_of_v<Asset, std::remove_cv_t<std::remove_pointer_t<T>>>;

// Components and assets are polymorphic and never a field by value.
template <class T>
constexpr bool kIsRecord = std::is_class_v<T>&& boost::describe::has_describe_members<T>::value &&
                           !std::is_polymorphic_v<T>;

template <class T>
using DataMembers = boost::describe::describe_members<T, boost::describe::mod_any_access |
                                                             boost::describe::mod_inherited>;

// True for every type this header or a codec can read, write and clone.
template <class T>
consteval bool Reflectable() {
  if constexpr (HasCodec<T>) {
    if constexpr (requires { ValueCodec<T>::kReflectable; })
      return ValueCodec<T>::kReflectable;
    else
      return true;
  } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                       std::is_same_v<T, std::string> || kIsAssetPointer<T> || kIsRecord<T>) {
    return true;
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    return Reflectable<typename T::value_type>();
  } else {
    return false;
  }
}

// True for a type content can give as a hook's or a script call's argument.
template <class T>
consteval bool HookArgument() {
  if constexpr (!Reflectable<T>() || !std::is_default_constructible_v<T>) {
    return false;
  } else if constexpr (HasCodec<T>) {
    if constexpr (requires { ValueCodec<T>::kHookArgument; })
      return ValueCodec<T>::kHookArgument;
    else
      return true;
  } else {
    return true;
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
// The one key and string value of a reference object, checked against `kinds`.
std::pair<std::string, std::string> ReadReference(const Json& j, ReadContext& ctx,
                                                  std::initializer_list<const char*> kinds);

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
  if constexpr (HasCodec<T>) {
    ValueCodec<T>::Read(j, out, ctx);
  } else if constexpr (std::is_same_v<T, bool>) {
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
        if (!found) ctx.Fail("\"" + name + "\" is not a value of " + ctx.TypeName(typeid(T)));
        return;
      }
    }
    std::underlying_type_t<T> raw{};
    if (!j.is_number())
      ctx.Fail("expected a name or number of " + ctx.TypeName(typeid(T)) + ", got " +
               ReadContext::Describe(j));
    ReadInteger(j, raw, ctx);
    out = static_cast<T>(raw);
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
  } else if constexpr (kIsAssetPointer<T>) {
    using U = std::remove_cv_t<std::remove_pointer_t<T>>;
    out = nullptr;
    if (j.is_null()) return;
    auto [kind, key] = ReadReference(j, ctx, {});
    Asset& asset = ctx.FindAsset(kind, key);
    U* typed = dynamic_cast<U*>(&asset);
    if (!typed)
      ctx.Fail("\"" + key + "\" is a " + ctx.TypeName(typeid(asset)) + ", not a " +
               ctx.TypeName(typeid(U)));
    out = typed;
  } else if constexpr (kIsRecord<T>) {
    ReadFields(j, out, ctx);
  } else {
    static_assert(kAlwaysFalse<T>, "this field type cannot be reflected");
  }
}

template <class T>
Json WriteValue(const T& value, const WriteContext& ctx) {
  using namespace reflect;
  if constexpr (HasCodec<T>) {
    return ValueCodec<T>::Write(value, ctx);
  } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> ||
                       std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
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
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    Json out = Json::array();
    for (const auto& element : value) out.push_back(WriteValue(element, ctx));
    return out;
  } else if constexpr (kIsAssetPointer<T>) {
    return ctx.AssetRef(value);
  } else if constexpr (kIsRecord<T>) {
    return WriteFields(value, ctx);
  } else {
    static_assert(kAlwaysFalse<T>, "this field type cannot be reflected");
  }
}

template <class T>
void CloneValue(const T& from, T& to, const CloneContext& ctx) {
  using namespace reflect;
  if constexpr (HasCodec<T>) {
    if constexpr (requires { ValueCodec<T>::Clone(from, to, ctx); })
      ValueCodec<T>::Clone(from, to, ctx);
    else
      to = from;
  } else if constexpr (IsVector<T>::value) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CloneValue(from[i], to[i], ctx);
  } else if constexpr (IsStdArray<T>::value) {
    for (size_t i = 0; i < from.size(); ++i) CloneValue(from[i], to[i], ctx);
  } else if constexpr (kIsRecord<T>) {
    CloneFields(from, to, ctx);
  } else {
    to = from;
  }
}

// What an authoring tool knows of a field, in declaration order.
struct FieldInfo {
  std::string name;
  bool readOnly = false;  // shown, not edited (a marker derived from ReadOnlyField)
  bool runtime = false;   // run-time state, never read from content (NotStored)
  // One test per asset reference the field holds, directly or inside its lists
  // and records: true for an asset that reference accepts (an asset picker's filter).
  std::vector<bool (*)(const Asset&)> acceptsAsset;
};

namespace reflect {

template <class T>
void CollectAssetReferences(std::vector<bool (*)(const Asset&)>& out) {
  if constexpr (HasCodec<T>) {
    return;
  } else if constexpr (kIsAssetPointer<T>) {
    using U = std::remove_cv_t<std::remove_pointer_t<T>>;
    out.push_back([](const Asset& asset) { return dynamic_cast<const U*>(&asset) != nullptr; });
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    CollectAssetReferences<typename T::value_type>(out);
  } else if constexpr (kIsRecord<T>) {
    boost::mp11::mp_for_each<DataMembers<T>>([&](auto d) {
      CollectAssetReferences<std::remove_cvref_t<decltype(std::declval<T&>().*d.pointer)>>(out);
    });
  }
}

template <class T>
std::vector<FieldInfo> DescribeFields() {
  std::vector<FieldInfo> out;
  boost::mp11::mp_for_each<DataMembers<T>>([&](auto d) {
    FieldInfo info{d.name, IsReadOnlyField<T>(d.name), HasFieldAttribute<T, NotStored>(d.name), {}};
    CollectAssetReferences<std::remove_cvref_t<decltype(std::declval<T&>().*d.pointer)>>(
        info.acceptsAsset);
    out.push_back(std::move(info));
  });
  return out;
}

template <class T>
void ReadFields(const Json& j, T& out, ReadContext& ctx) {
  if (!j.is_object())
    ctx.Fail("expected an object of fields of " + ctx.TypeName(typeid(T)) + ", got " +
             ReadContext::Describe(j));
  for (const auto& item : j.items()) {
    const std::string& key = item.key();
    const Json& value = item.value();
    ReadContext::Scope s(ctx, key);
    bool found = false;
    boost::mp11::mp_for_each<DataMembers<T>>([&](auto d) {
      if (found || key != d.name) return;
      found = true;
      if (HasFieldAttribute<T, NotStored>(d.name) && !ctx.runtimeFields())
        ctx.Fail("field \"" + key + "\" is run-time state and is not read from content");
      ReadValue(value, out.*d.pointer, ctx);
    });
    if (!found) ctx.Fail("unknown field \"" + key + "\" of " + ctx.TypeName(typeid(T)));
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

// The arguments of a call as content writes them: "arg" for one value, "args"
// for a list; each nullptr when not given. A problem with the method itself
// (unknown, wrong count of arguments) is reported at `methodKey`.
struct CallArguments {
  const Json* arg = nullptr;
  const Json* args = nullptr;
  const char* methodKey = "method";
};

std::string CountOfArguments(size_t n);

// A bound call of method `M` of T with the values read for its parameters.
template <class T, auto M, class... P>
class BoundMethodOf final : public BoundMethod {
 public:
  using Stored = std::tuple<typename HookParameter<P>::Stored...>;
  explicit BoundMethodOf(std::shared_ptr<Stored> values) : values_(std::move(values)) {}

  void Call(void* self) const override {
    std::apply(
        [&](auto&... v) {
          if (!(HookParameter<P>::Present(v) && ...)) return;
          (static_cast<T*>(self)->*M)(HookParameter<P>::Pass(v)...);
        },
        *values_);
  }

  std::shared_ptr<const BoundMethod> Remapped(const CloneContext& ctx) const override {
    if constexpr (sizeof...(P) == 0) {
      return std::make_shared<BoundMethodOf>(values_);
    } else {
      auto copy = std::make_shared<Stored>();
      [&]<size_t... I>(std::index_sequence<I...>) {
        (CloneValue(std::get<I>(*values_), std::get<I>(*copy), ctx), ...);
      }
      (std::index_sequence_for<P...>{});
      return std::make_shared<BoundMethodOf>(std::move(copy));
    }
  }

 private:
  std::shared_ptr<Stored> values_;
};

// A call of T's described method `name`, with the given arguments read into its
// parameters, for any T (passed as a T*).
template <class T>
std::shared_ptr<const BoundMethod> BindMethod(std::string_view name, const CallArguments& given,
                                              ReadContext& ctx) {
  using namespace boost::describe;
  using Methods = describe_members<T, mod_any_access | mod_function | mod_inherited>;
  std::shared_ptr<const BoundMethod> bound;
  bool found = false;
  const Json* arg = given.arg && !given.arg->is_null() ? given.arg : nullptr;
  const Json* args = given.args;
  if (arg && args) ctx.Fail("a call gives either \"arg\" or \"args\", not both");
  if (args && !args->is_array()) {
    ReadContext::Scope s(ctx, "args");
    ctx.Fail("expected a list of arguments, got " + ReadContext::Describe(*args));
  }
  const std::string method = "method \"" + std::string(name) + "\"";
  // Fails at the method's key; argument values are read at their own.
  auto failAtMethod = [&](const std::string& problem) {
    ReadContext::Scope s(ctx, given.methodKey);
    ctx.Fail(problem);
  };
  boost::mp11::mp_for_each<Methods>([&](auto d) {
    if (found || name != d.name) return;
    found = true;
    using Args = typename MethodTraits<std::remove_cv_t<decltype(d.pointer)>>::Args;
    constexpr size_t n = boost::mp11::mp_size<Args>::value;
    const size_t count = args ? args->size() : arg ? 1 : 0;
    if (count != n) {
      if (n == 0) failAtMethod(method + " takes no argument");
      if (n == 1 && count == 0) failAtMethod(method + " takes an argument; give it as \"arg\"");
      failAtMethod(method + " takes " + CountOfArguments(n) + "; give " + (n == 1 ? "it" : "them") +
                   " as \"args\": [...]" +
                   (count ? ", not " + CountOfArguments(count) : std::string()));
    }
    boost::mp11::mp_apply<std::tuple, Args>* none = nullptr;
    [&]<class... P>(std::tuple<P...>*) {
      if constexpr ((HookArgument<typename HookParameter<P>::Stored>() && ...)) {
        using Bound = BoundMethodOf<T, decltype(d)::pointer, P...>;
        auto values = std::make_shared<typename Bound::Stored>();
        [&]<size_t... I>(std::index_sequence<I...>) {
          [[maybe_unused]] auto read = [&](const Json& j, auto& out, size_t i, bool needed) {
            ReadContext::Scope s(ctx, args ? "args" : "arg");
            std::optional<ReadContext::Scope> element;
            if (args) element.emplace(ctx, i);
            if (needed && j.is_null()) ctx.Fail(method + " needs an object or component here");
            ReadValue(j, out, ctx);
          };
          (read(args ? (*args)[I] : *arg, std::get<I>(*values), I, HookParameter<P>::kNeedsValue),
           ...);
        }
        (std::index_sequence_for<P...>{});
        bound = std::make_shared<Bound>(std::move(values));
      } else {
        failAtMethod(method + " takes an argument content cannot give");
      }
    }(none);
  });
  if (!found)
    failAtMethod(ctx.TypeName(typeid(T)) + " has no method \"" + std::string(name) + "\"");
  return bound;
}

}  // namespace reflect
}  // namespace engine
