#pragma once
// A set of layers (0..31) as a bit set: bit n stands for layer n.

#include <cstdint>

namespace engine {

struct LayerMask {
  uint32_t value = 0;

  bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (value & (uint32_t{1} << layer)) != 0;
  }
  friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

}  // namespace engine
