#pragma once
// The kinds of the hands-on resource loop: Type0 is coins, Type1 the basic
// resource the market buys, Type2 to Type4 further resources. The kind's value is
// the index of every per-kind array; any value outside Type0..Type4 maps to 0.

#include <boost/describe/enum.hpp>
#include <cstdint>

enum class ResourceType : int32_t { Type0 = 0, Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4 };
BOOST_DESCRIBE_ENUM(ResourceType, Type0, Type1, Type2, Type3, Type4)

// 0 to 4 for Type0 to Type4, 0 for anything else.
constexpr int32_t ResourceIndexOf(ResourceType kind) {
  const auto value = static_cast<int32_t>(kind);
  return value >= 0 && value <= 4 ? value : 0;
}
