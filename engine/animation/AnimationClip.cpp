#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

Vec3 AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return Vec3(0.0f);
  // Written so that a NaN time (an overflowed clock) lands on the first key, not past the end.
  if (!(time > keys.front().time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const AnimationKey& k) { return t < k.time; });
  const AnimationKey& b = *next;
  const AnimationKey& a = *(next - 1);
  const float span = b.time - a.time;
  return span > 0.0f ? LerpUnclamped(a.value, b.value, (time - a.time) / span) : b.value;
}

float AnimationClip::ClipTime(float stateTime) const {
  if (!(length > 0.0f)) return 0.0f;
  return loop ? Repeat(stateTime, length) : std::min(stateTime, length);
}

}  // namespace engine
