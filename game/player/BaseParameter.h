#pragma once
// An animation parameter named by designers, with its hash worked out once.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/reflect/FieldAttribute.h"

class BaseParameter {
 public:
  std::string _parameterName;
  // 0: not computed yet.
  int32_t _hash = 0;

  // The cached hash of the name; computed on first use (again only for a name
  // whose hash is 0), so per-frame calls do no string work.
  int32_t Hash();

  static constexpr std::tuple fieldAttributes{engine::FieldAttribute{"_hash", engine::NotStored{}}};

  BOOST_DESCRIBE_CLASS(BaseParameter, (), (_parameterName, _hash), (), ())
};
