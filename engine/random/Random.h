#pragma once
// Seedable random numbers that give the same sequence on every platform (the
// standard distributions do not), so a seeded headless run replays exactly.

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

  void Seed(uint64_t seed);
  uint32_t NextU32();
  // In [0, 1], both ends included.
  float Value();
  // Whole numbers: min inclusive, max exclusive; min when max <= min.
  int Range(int min, int max);
  // Floats: both ends inclusive.
  float Range(float min, float max);
  Vec3 OnUnitSphere();
  Vec3 InsideUnitSphere();
  Vec2 InsideUnitCircle();

  // The process-wide generator the game draws from; the runner seeds it.
  static Random& Global();

 private:
  uint64_t state_[2] = {};
};

}  // namespace engine
