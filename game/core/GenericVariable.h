#pragma once
// A shared designer-authored value, one per data asset. Every component that
// links the asset reads and writes the same live value; the stored value is
// copied into it each time the asset is enabled (at load, each launch), so
// writes during a run never reach the stored value.

#include <boost/describe/class.hpp>
#include <string>
#include <tuple>

#include "engine/reflect/Asset.h"
#include "engine/reflect/FieldAttribute.h"

template <class T>
class GenericVariable : public engine::DataAsset {
 public:
  // Shown in the authoring tool as several lines of text; nothing reads it.
  std::string DeveloperDescription = "";

  const T& Value() const { return _originalValue; }
  void Value(const T& value) { _originalValue = value; }

  void OnEnable() override { _originalValue = _defaultValue; }

  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"_originalValue", engine::NotStored{}}};

  // The stored value the designers set.
  T _defaultValue{};
  // The live value during a run. Counters read and write it directly.
  T _originalValue{};

  BOOST_DESCRIBE_CLASS(GenericVariable, (), (DeveloperDescription, _defaultValue, _originalValue),
                       (), ())
};
