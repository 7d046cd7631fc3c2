#pragma once
// Transforms animated over time: each curve moves one property (local position,
// local Euler angles or local scale) of the object at `path` below the
// animator's object ("" is that object itself) through its keys, linearly
// between them. A looping clip wraps at `length`; one that does not holds its
// last key.
//
// Content: an asset file {"type": "AnimationClip", "fields": {"length": 0.6,
// "loop": true, "curves": [{"path": "Body", "property": "LocalEulerAngles",
// "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.3, "value": [10, 0, 0]}]}]}}.

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/reflect/Asset.h"

namespace engine {

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };
BOOST_DESCRIBE_ENUM(AnimatedProperty, LocalPosition, LocalEulerAngles, LocalScale)

struct AnimationKey {
  float time = 0.0f;  // seconds from the clip's start
  Vec3 value{0.0f};
};
BOOST_DESCRIBE_STRUCT(AnimationKey, (), (time, value))

struct AnimationCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  // In time order.
  std::vector<AnimationKey> keys;

  // The value at `time` seconds; a curve with no keys reads zero.
  Vec3 Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(AnimationCurve, (), (path, property, keys))

// A moment of the clip at which the animator calls the method `function` (no
// argument) on every component of its object that has one: a strike lands
// when the swing does.
struct AnimationEvent {
  float time = 0.0f;  // seconds from the clip's start
  std::string function;
};
BOOST_DESCRIBE_STRUCT(AnimationEvent, (), (time, function))

class AnimationClip : public DataAsset {
 public:
  float length = 1.0f;  // seconds
  bool loop = true;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;

  // Seconds into the clip after `stateTime` seconds of playing it.
  float ClipTime(float stateTime) const;

  BOOST_DESCRIBE_CLASS(AnimationClip, (), (length, loop, curves, events), (), ())
};

}  // namespace engine
