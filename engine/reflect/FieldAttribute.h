#pragma once
// Metadata on reflected fields, declared next to the class as a constexpr table:
//
//   static constexpr std::tuple fieldAttributes{
//       engine::FieldAttribute{"targetTag", TagAttribute{}},
//       engine::FieldAttribute{"count", ShowOnlyAttribute{}}};
//
// Authoring-tool markers live here and change nothing at run time; the one the
// engine itself reads is NotStored. A derived class that declares its own table
// hides its base's.
//
// Every entry must name a data member the class describes (its own or a described
// base's): reading the table checks that at compile time, and a misspelt name fails
// with the name in the failing template's arguments, e.g.
//   'CheckedFieldAttribute<Build, engine::FieldName<18>{"buidObjectsLength"}>'

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

template <class A>
struct FieldAttribute {
  std::string_view field;
  A attribute;
};
template <class A>
FieldAttribute(std::string_view, A) -> FieldAttribute<A>;

// Run-time state: copied when cloning, never read from content, written only
// when a dump asks for run-time fields.
struct NotStored {};

// Base of the markers of a field that an authoring tool shows without letting it
// be edited (the game's ShowOnlyAttribute); the field is read and written as any.
struct ReadOnlyField {};

// True when T describes a data member called `name`.
template <class T>
constexpr bool DescribesField(std::string_view name) {
  bool found = false;
  if constexpr (boost::describe::has_describe_members<T>::value) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&](auto d) { found = found || name == d.name; });
  }
  return found;
}

// True when every entry of T's table (if any) names a data member T describes.
template <class T>
constexpr bool FieldAttributesNameFields() {
  if constexpr (requires { T::fieldAttributes; }) {
    return std::apply(
        [](const auto&... entries) { return (DescribesField<T>(entries.field) && ... && true); },
        T::fieldAttributes);
  } else {
    return true;
  }
}

// A field name carried as a template argument, so that a failed check shows it.
template <size_t N>
struct FieldName {
  char text[N]{};
  consteval explicit FieldName(std::string_view name) {
    for (size_t i = 0; i + 1 < N; ++i) text[i] = name[i];
  }
};

template <class T, FieldName Name>
struct CheckedFieldAttribute {
  static_assert(DescribesField<T>(std::string_view(Name.text)),
                "a fieldAttributes entry names no data member its class describes "
                "(the name is the FieldName in the template arguments)");
  static constexpr bool kValid = true;
};

// FieldAttributesNameFields as a check that fails to compile, naming the entry.
template <class T>
consteval bool CheckFieldAttributes() {
  if constexpr (requires { T::fieldAttributes; }) {
    constexpr size_t n = std::tuple_size_v<std::remove_cvref_t<decltype(T::fieldAttributes)>>;
    return []<size_t... I>(std::index_sequence<I...>) {
      return (CheckedFieldAttribute<T, FieldName<std::get<I>(T::fieldAttributes).field.size() + 1>(
                                           std::get<I>(T::fieldAttributes).field)>::kValid &&
              ... && true);
    }
    (std::make_index_sequence<n>{});
  } else {
    return true;
  }
}

// The attribute of kind A on `field` of T, or nullptr.
template <class T, class A>
constexpr const A* FindFieldAttribute(std::string_view field) {
  static_assert(CheckFieldAttributes<T>());
  if constexpr (requires { T::fieldAttributes; }) {
    const A* found = nullptr;
    std::apply(
        [&](const auto&... entries) {
          auto check = [&](const auto& entry) {
            using E = std::remove_cvref_t<decltype(entry)>;
            if constexpr (std::is_same_v<E, FieldAttribute<A>>) {
              if (!found && entry.field == field) found = &entry.attribute;
            }
          };
          (check(entries), ...);
        },
        T::fieldAttributes);
    return found;
  } else {
    return nullptr;
  }
}

template <class T, class A>
constexpr bool HasFieldAttribute(std::string_view field) {
  return FindFieldAttribute<T, A>(field) != nullptr;
}

// True when `field` of T carries a marker derived from ReadOnlyField.
template <class T>
constexpr bool IsReadOnlyField(std::string_view field) {
  static_assert(CheckFieldAttributes<T>());
  if constexpr (requires { T::fieldAttributes; }) {
    return std::apply(
        [&](const auto&... entries) {
          auto marks = [&](const auto& entry) {
            using A = decltype(entry.attribute);
            return std::is_base_of_v<ReadOnlyField, A> && entry.field == field;
          };
          return (marks(entries) || ... || false);
        },
        T::fieldAttributes);
  } else {
    return false;
  }
}

}  // namespace engine
