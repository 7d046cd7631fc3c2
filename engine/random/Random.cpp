/*
 * Expands one 64-bit seed into two words of state and shapes the 32-bit draws made from them into
 * floats, integers and points. The shaping methods all draw through NextU32, which advances the
 * state, so one extra or missing draw shifts the later results of that generator.
 */
#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances seed itself, so the two words come from different inputs and, the mixing
  // being one-to-one, cannot both be zero, a state NextU32 would never leave.
  state_[0] = SplitMix(seed);
  state_[1] = SplitMix(seed);
}

uint32_t Random::NextU32() {
  // xorshift128+; the high half has the better bits.
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return static_cast<uint32_t>((state_[1] + s0) >> 32);
}

float Random::Value() {
  return static_cast<float>(NextU32() / 4294967295.0);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as max - min can exceed an int. For Range(0, 10) a draw of 0x80000000 picks
  // 0x80000000 * 10 >> 32 = 5.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Multiply-shift maps 32 random bits onto the span without a modulo bias worth noting.
  const uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int>(min + static_cast<int64_t>(pick));
}

float Random::Range(float min, float max) {
  const double t = NextU32() / 4294967295.0;
  return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

Vec3 Random::OnUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  const float phi = Range(0.0f, 2.0f * kPi);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(phi), r * std::sin(phi), z};
}

Vec3 Random::InsideUnitSphere() {
  // The cube root spreads points evenly by volume: half the radius holds an eighth of it, and
  // cbrt(1/8) = 1/2.
  return OnUnitSphere() * std::cbrt(Value());
}

Vec2 Random::InsideUnitCircle() {
  const float phi = Range(0.0f, 2.0f * kPi);
  const float r = std::sqrt(Value());
  return {r * std::cos(phi), r * std::sin(phi)};
}

Random& Random::Global() {
  static Random global;
  return global;
}

}  // namespace engine
