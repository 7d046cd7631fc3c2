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

#include <string_view>
#include <tuple>
#include <type_traits>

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

// The attribute of kind A on `field` of T, or nullptr.
template <class T, class A>
constexpr const A* FindFieldAttribute(std::string_view field) {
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
