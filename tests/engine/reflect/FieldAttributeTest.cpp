// A field table may only name data members its class describes, checked when
// the table is read (FindFieldAttribute, IsReadOnlyField: every registered type).
//
// The predicate the check asserts is tested both ways here. The check itself is
// proved by the FieldAttributeTypoFailsToCompile test, which compiles this file
// with DRIFTWOOD_FIELD_ATTRIBUTE_TYPO and expects the build to stop naming the
// entry; gcc says
//   In instantiation of 'struct engine::CheckedFieldAttribute<Typo,
//   engine::FieldName<7>{"lenght"}>' error: static assertion failed: a fieldAttributes entry names
//   no data member its class describes (the name is the FieldName in the template arguments)
// and clang puts the same FieldName in the failed requirement.

#include "engine/reflect/FieldAttribute.h"

#include <boost/describe/class.hpp>
#include <string_view>

namespace {

using namespace engine;

struct Marker {};
struct ReadOnlyMarker : ReadOnlyField {};

struct Named {
  int length = 0;
  int count = 0;
  static constexpr std::tuple fieldAttributes{FieldAttribute{"length", Marker{}},
                                              FieldAttribute{"count", ReadOnlyMarker{}}};
};
BOOST_DESCRIBE_STRUCT(Named, (), (length, count))

struct Typo {
  int length = 0;
  static constexpr std::tuple fieldAttributes{FieldAttribute{"lenght", Marker{}}};
};
BOOST_DESCRIBE_STRUCT(Typo, (), (length))

// A member the description leaves out is no field.
struct Undescribed {
  int length = 0;
  int hidden = 0;
  static constexpr std::tuple fieldAttributes{FieldAttribute{"hidden", Marker{}}};
};
BOOST_DESCRIBE_STRUCT(Undescribed, (), (length))

// Nor is a described method.
struct Method {
  int length = 0;
  void Reset() {}
  static constexpr std::tuple fieldAttributes{FieldAttribute{"Reset", Marker{}}};
};
BOOST_DESCRIBE_STRUCT(Method, (), (length, Reset))

struct NotDescribed {
  int length = 0;
  static constexpr std::tuple fieldAttributes{FieldAttribute{"length", Marker{}}};
};

// A table may name a described base's field.
struct Base {
  int speed = 0;
};
BOOST_DESCRIBE_STRUCT(Base, (), (speed))
struct Derived : Base {
  int extra = 0;
  static constexpr std::tuple fieldAttributes{FieldAttribute{"speed", Marker{}}};
};
BOOST_DESCRIBE_STRUCT(Derived, (Base), (extra))

struct NoTable {
  int length = 0;
};

static_assert(FieldAttributesNameFields<Named>());
static_assert(FieldAttributesNameFields<Derived>());
static_assert(FieldAttributesNameFields<NoTable>());
static_assert(!FieldAttributesNameFields<Typo>());
static_assert(!FieldAttributesNameFields<Undescribed>());
static_assert(!FieldAttributesNameFields<Method>());
static_assert(!FieldAttributesNameFields<NotDescribed>());

// The checked readers still answer as before.
static_assert(HasFieldAttribute<Named, Marker>("length"));
static_assert(!HasFieldAttribute<Named, Marker>("count"));
static_assert(IsReadOnlyField<Named>("count") && !IsReadOnlyField<Named>("length"));
static_assert(HasFieldAttribute<Derived, Marker>("speed"));
static_assert(!IsReadOnlyField<NoTable>("length"));

// The name survives the trip into a template argument.
static_assert(std::string_view(FieldName<7>("lenght").text) == "lenght");

#ifdef DRIFTWOOD_FIELD_ATTRIBUTE_TYPO
static_assert(HasFieldAttribute<Typo, Marker>("length"));
#endif

}  // namespace
