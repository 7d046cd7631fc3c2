#pragma once
// A set of layers, one bit per layer number 0..31, as designers write it in
// content (the layer list `[8]`, the bit set `256` or `{"value": 256}` is layer 8
// alone) and as physics queries filter by.

#include <cstdint>
#include <initializer_list>

#include <boost/describe.hpp>

namespace engine {

struct LayerMask {
  uint32_t value = 0;

  // False for layers outside 0..31.
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (value & (uint32_t{1} << layer)) != 0;
  }
  constexpr bool empty() const { return value == 0; }

  // Layers outside 0..31 are left out.
  static constexpr LayerMask FromLayers(std::initializer_list<int> layers) {
    LayerMask mask;
    for (int layer : layers) {
      if (layer >= 0 && layer < 32) mask.value |= uint32_t{1} << layer;
    }
    return mask;
  }
  static constexpr LayerMask Layer(int layer) { return FromLayers({layer}); }
  static constexpr LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }
  static constexpr LayerMask Nothing() { return LayerMask{}; }

  friend constexpr bool operator==(LayerMask, LayerMask) = default;
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) {
    return LayerMask{a.value | b.value};
  }
};

BOOST_DESCRIBE_STRUCT(LayerMask, (), (value))

}  // namespace engine
