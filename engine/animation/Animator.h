#pragma once
// An animation controller: named parameters and a small state machine whose
// current state the front end draws.
//
// Parameters are floats, bools and triggers, looked up by the FNV-1a 32-bit hash
// of their name (StringToHash). Those listed in `parameters` exist from the
// start with their defaults; one set by code that is not listed comes into being
// with the type it was set as. Setting or reading a parameter as another type
// than it has is refused with one log line.
//
// Transitions are checked once per frame in LateUpdate, after every Update and
// FixedUpdate of the frame has set its parameters: the first transition whose
// `from` is the current state (or empty: any state) and whose conditions all
// hold is taken, and the triggers it tested are consumed. A trigger that no
// transition consumes stays set until ResetTrigger. A transition with an exit
// time waits until its state has played that many seconds.
//
// A state may play clips (`motions`): one clip, or a blend of clips by a float
// parameter (each clip at its threshold, the two nearest the parameter's value
// weighted linearly, the ends held beyond the first and last). The pose is
// written to the animated transforms in LateUpdate, after the transitions.
// Every property any clip of the state animates belongs to the state: where the
// clips playing now leave it alone, it takes the rest value it had before it
// was first animated.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorParameterType { Float, Bool, Trigger };
BOOST_DESCRIBE_ENUM(AnimatorParameterType, Float, Bool, Trigger)

// If / IfNot test a bool or trigger; Greater / Less compare a float with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less };
BOOST_DESCRIBE_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less)

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  bool defaultBool = false;
};
BOOST_DESCRIBE_STRUCT(AnimatorParameter, (), (name, type, defaultFloat, defaultBool))

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};
BOOST_DESCRIBE_STRUCT(AnimatorCondition, (), (parameter, mode, threshold))

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // Seconds the state must have played first; negative: no wait.
  float exitTime = -1.0f;
};
BOOST_DESCRIBE_STRUCT(AnimatorTransition, (), (from, to, conditions, exitTime))

struct AnimatorBlendClip {
  AnimationClip* clip = nullptr;
  float threshold = 0.0f;
  // A float parameter that sets how fast the clip plays (1: as authored; 0 or
  // less: held); empty: always as authored. A walk cycle keeps step with the
  // walker's speed this way.
  std::string speedParameter;
};
BOOST_DESCRIBE_STRUCT(AnimatorBlendClip, (), (clip, threshold, speedParameter))

// What a state plays: its clips in ascending threshold order, blended by
// `blendParameter` (a float; empty: the first clip alone).
struct AnimatorMotion {
  std::string state;
  std::string blendParameter;
  std::vector<AnimatorBlendClip> clips;
};
BOOST_DESCRIBE_STRUCT(AnimatorMotion, (), (state, blendParameter, clips))

class Animator : public Component {
 public:
  // The first state is the one the animator starts in.
  std::vector<std::string> states;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimatorMotion> motions;

  // FNV-1a 32-bit of the UTF-8 bytes, as a signed int (same bits).
  static int StringToHash(std::string_view name);

  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int hash, float value);
  // Moves the parameter toward `value` by a critically damped spring with
  // smoothTime = dampTime over `deltaTime` seconds; never overshoots.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(StringToHash(name), value, dampTime, deltaTime);
  }
  void SetFloat(int hash, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int hash) const;

  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int hash, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int hash) const;

  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash);
  // Set and not yet consumed or reset.
  bool IsTriggerSet(std::string_view name) const;

  const std::string& currentState() const { return current_; }
  // Seconds of scaled time in the current state.
  float stateTime() const { return stateTime_; }
  // Seconds into clip `index` of the current state's motion as played so far
  // (its speed parameter applied; before wrapping or holding).
  float clipTime(size_t index) const {
    return index < clipTimes_.size() ? clipTimes_[index] : stateTime_;
  }

  void Awake() override;
  void LateUpdate() override;

 private:
  struct Value {
    AnimatorParameterType type;
    float number = 0.0f;
    bool flag = false;
    float velocity = 0.0f;  // of the damped float
  };
  Value* Find(int hash, AnimatorParameterType type, bool create, const char* op);
  const Value* Find(int hash, AnimatorParameterType type, const char* op) const;
  bool Holds(const AnimatorCondition& c, std::vector<Value*>& triggers);
  const AnimatorMotion* CurrentMotion() const;
  void AdvanceClips(float deltaTime);
  void TakeTransition();
  void FireEvents(float from, float to);
  void ApplyPose();
  // The rest value of an animated property, taken the first time it is animated.
  Vec3 Rest(Transform& target, AnimatedProperty property);

  std::unordered_map<int, Value> values_;
  struct RestKey {
    const Transform* target;
    AnimatedProperty property;
    bool operator==(const RestKey&) const = default;
  };
  struct RestHash {
    size_t operator()(const RestKey& k) const {
      return std::hash<const void*>()(k.target) * 3 + static_cast<size_t>(k.property);
    }
  };
  std::unordered_map<RestKey, Vec3, RestHash> rest_;
  std::string current_;
  float stateTime_ = 0.0f;
  // Played time of each clip of the current motion, in its order.
  std::vector<float> clipTimes_;
  bool ready_ = false;

  BOOST_DESCRIBE_CLASS(Animator, (), (states, parameters, transitions, motions), (), ())
};

}  // namespace engine
