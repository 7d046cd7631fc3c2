#pragma once
// A value that is either typed in place (UseConstant) or linked to a shared
// variable. Reading or writing through it with UseConstant cleared and no
// variable linked is a designers' mistake and throws std::logic_error.

#include <boost/describe/class.hpp>
#include <stdexcept>

#include "game/core/GenericVariable.h"

template <class T>
class GenericReference {
 public:
  GenericReference() = default;
  explicit GenericReference(const T& value) : ConstantValue(value) {}

  const T& Value() const {
    if (UseConstant) return ConstantValue;
    return Linked().Value();
  }
  void Value(const T& value) {
    if (UseConstant)
      ConstantValue = value;
    else
      Linked().Value(value);
  }

  bool UseConstant = true;
  T ConstantValue{};
  GenericVariable<T>* Variable = nullptr;

 private:
  GenericVariable<T>& Linked() const {
    if (!Variable)
      throw std::logic_error("GenericReference: UseConstant is off and no Variable is linked");
    return *Variable;
  }

 public:
  BOOST_DESCRIBE_CLASS(GenericReference, (), (UseConstant, ConstantValue, Variable), (), ())
};
