/*
 * Runs a state machine over named parameters and poses transforms at and below its object from the
 * current state's clips. Setters and getters meet in Find, which checks a parameter's type, and
 * the values wait in values_ until LateUpdate tests them. LateUpdate then advances the clocks,
 * calls the events just passed, takes at most one transition and writes the pose. current_,
 * stateTime_ and clipTimes_ carry the playing state between frames, and a transition resets them
 * together. Awake has to come first, as it loads the defaults and picks the starting state.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  // Bytes are read as unsigned, so those above 127 are not sign-extended into the xor, and the
  // unsigned product wraps where a signed one would be undefined.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::Awake() {
  // A second call must not put parameters back to their defaults or restart the state machine.
  if (ready_) return;
  ready_ = true;
  for (const AnimatorParameter& p : parameters) {
    Value v{p.type};
    v.number = p.defaultFloat;
    v.flag = p.type == AnimatorParameterType::Bool && p.defaultBool;
    // Of two listed parameters with one name the later wins, and a listed default replaces a value
    // set before Awake.
    values_.insert_or_assign(StringToHash(p.name), v);
  }
  if (!states.empty()) current_ = states.front();
}

// Gives the stored value, or nullptr if it is missing and `create` is false, or if its type
// differs. The setters pass true; the getters and ResetTrigger pass false, so asking about an
// unknown name adds nothing. Map elements do not move on a rehash, so the pointer outlives later
// insertions.
Animator::Value* Animator::Find(int hash, AnimatorParameterType type, bool create, const char* op) {
  auto it = values_.find(hash);
  if (it == values_.end()) {
    if (!create) return nullptr;
    return &values_.emplace(hash, Value{type}).first->second;
  }
  if (it->second.type != type) {
    Debug::Log(std::string("Animator on ") + "\"" + gameObject().name() + "\": " + op +
               " on a parameter of type " + boost::describe::enum_to_string(it->second.type, "?"));
    return nullptr;
  }
  return &it->second;
}

const Animator::Value* Animator::Find(int hash, AnimatorParameterType type, const char* op) const {
  // The cast is sound because with `create` false the other overload changes nothing.
  return const_cast<Animator*>(this)->Find(hash, type, false, op);
}

void Animator::SetFloat(int hash, float value) {
  if (Value* v = Find(hash, AnimatorParameterType::Float, true, "SetFloat")) {
    v->number = value;
    // A direct set drops the spring's speed, so a later damped call starts from rest at this
    // value.
    v->velocity = 0.0f;
  }
}

void Animator::SetFloat(int hash, float value, float dampTime, float deltaTime) {
  if (Value* v = Find(hash, AnimatorParameterType::Float, true, "SetFloat"))
    v->number = SmoothDamp(v->number, value, v->velocity, dampTime, deltaTime);
}

float Animator::GetFloat(int hash) const {
  const Value* v = Find(hash, AnimatorParameterType::Float, "GetFloat");
  return v ? v->number : 0.0f;
}

void Animator::SetBool(int hash, bool value) {
  if (Value* v = Find(hash, AnimatorParameterType::Bool, true, "SetBool")) v->flag = value;
}

bool Animator::GetBool(int hash) const {
  const Value* v = Find(hash, AnimatorParameterType::Bool, "GetBool");
  return v && v->flag;
}

void Animator::SetTrigger(int hash) {
  if (Value* v = Find(hash, AnimatorParameterType::Trigger, true, "SetTrigger")) v->flag = true;
}

void Animator::ResetTrigger(int hash) {
  if (Value* v = Find(hash, AnimatorParameterType::Trigger, false, "ResetTrigger")) v->flag = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const Value* v = Find(StringToHash(name), AnimatorParameterType::Trigger, "IsTriggerSet");
  return v && v->flag;
}

// Tests one condition and notes a set trigger in `triggers` without clearing it, since a later
// condition may still fail. An unknown parameter fails every mode, IfNot included, and so does a
// mode that does not suit the type.
bool Animator::Holds(const AnimatorCondition& c, std::vector<Value*>& triggers) {
  auto it = values_.find(StringToHash(c.parameter));
  if (it == values_.end()) return false;
  Value& v = it->second;
  switch (c.mode) {
    case AnimatorConditionMode::If:
      if (v.type == AnimatorParameterType::Trigger && v.flag) triggers.push_back(&v);
      return v.type != AnimatorParameterType::Float && v.flag;
    case AnimatorConditionMode::IfNot:
      return v.type == AnimatorParameterType::Bool && !v.flag;
    case AnimatorConditionMode::Greater:
      return v.type == AnimatorParameterType::Float && v.number > c.threshold;
    case AnimatorConditionMode::Less:
      return v.type == AnimatorParameterType::Float && v.number < c.threshold;
  }
  return false;
}

void Animator::LateUpdate() {
  // Read before the clocks move, so that FireEvents gets the exact stretch this frame played.
  // Events come before the transition because taking one clears the clip times, and the pose comes
  // last so a new state shows in the frame it is entered.
  const float before = clipTime(0);
  const float deltaTime = Time::deltaTime();
  stateTime_ += deltaTime;
  AdvanceClips(deltaTime);
  FireEvents(before, clipTime(0));
  TakeTransition();
  ApplyPose();
}

// Returns nullptr for a state without a motion; if several name the state, the last one counts.
const AnimatorMotion* Animator::CurrentMotion() const {
  const AnimatorMotion* motion = nullptr;
  for (const AnimatorMotion& m : motions)
    if (m.state == current_) motion = &m;
  return motion;
}

void Animator::AdvanceClips(float deltaTime) {
  const AnimatorMotion* motion = CurrentMotion();
  if (!motion) return;
  // A state just entered starts every clip at its beginning.
  clipTimes_.resize(motion->clips.size(), 0.0f);
  for (size_t i = 0; i < clipTimes_.size(); ++i) {
    const std::string& speed = motion->clips[i].speedParameter;
    // A speed parameter that was never set reads 0 and so holds the clip. At rate 1.5 a 0.02 s
    // frame moves the clip 0.03 s, while stateTime_, which exit times use, still moves 0.02 s.
    float rate = speed.empty() ? 1.0f : GetFloat(speed);
    if (!(rate > 0.0f)) rate = 0.0f;  // NaN too: held, never run backwards
    clipTimes_[i] += deltaTime * rate;
  }
}

// The events of the current state's first clip whose moment passed in
// (from, to] seconds of that clip, a looping clip's in every lap it ran.
void Animator::FireEvents(float from, float to) {
  const AnimatorMotion* motion = CurrentMotion();
  const AnimationClip* clip =
      motion && !motion->clips.empty() ? motion->clips.front().clip : nullptr;
  if (!clip || clip->events.empty() || clip->length <= 0.0f || to <= from) return;
  std::vector<std::string> due;
  // With a looping 0.6 s clip going from 0.5 to 0.7, the laps are 0 and 1. An event at 0.05 falls
  // at 0.65 in lap 1 and is due; its lap 0 moment, 0.05, is already past.
  const int firstLap = clip->loop ? static_cast<int>(std::floor(from / clip->length)) : 0;
  const int lastLap = clip->loop ? static_cast<int>(std::floor(to / clip->length)) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    const float offset = static_cast<float>(lap) * clip->length;
    for (const AnimationEvent& e : clip->events) {
      const float at = offset + e.time;
      if (at > from && at <= to) due.push_back(e.function);
    }
  }
  // The names were copied out first, so the clip's event list is no longer being read when the
  // called methods run. The animator skips itself.
  for (const std::string& name : due) {
    for (const auto& c : gameObject().components()) {
      if (!c->destroying() && c.get() != this) c->type().callByName(*c, name);
    }
  }
}

// List order is priority: the first transition that passes is taken and the rest wait for another
// frame. One that names the current state as both `from` and `to` restarts it.
void Animator::TakeTransition() {
  for (const AnimatorTransition& t : transitions) {
    if (!t.from.empty() && t.from != current_) continue;
    // A transition from any state does not re-enter the state it leads to.
    if (t.from.empty() && t.to == current_) continue;
    if (t.exitTime >= 0.0f && stateTime_ < t.exitTime) continue;
    // Collected afresh for each transition, so one that fails on a later condition leaves its
    // triggers set for the next.
    std::vector<Value*> triggers;
    bool all = true;
    for (const AnimatorCondition& c : t.conditions) all = all && Holds(c, triggers);
    if (!all) continue;
    for (Value* v : triggers) v->flag = false;
    current_ = t.to;
    stateTime_ = 0.0f;
    clipTimes_.clear();
    return;
  }
}

Vec3 Animator::Rest(Transform& target, AnimatedProperty property) {
  // Only the first request for a transform and property reads the transform. ApplyPose asks before
  // it writes, so what is stored is the value from before this animator touched it.
  auto [it, added] = rest_.try_emplace(RestKey{&target, property}, Vec3(0.0f));
  if (added) {
    switch (property) {
      case AnimatedProperty::LocalPosition:
        it->second = target.localPosition();
        break;
      case AnimatedProperty::LocalEulerAngles:
        it->second = target.localEulerAngles();
        break;
      case AnimatedProperty::LocalScale:
        it->second = target.localScale();
        break;
    }
  }
  return it->second;
}

void Animator::ApplyPose() {
  const AnimatorMotion* motion = CurrentMotion();
  if (!motion || motion->clips.empty()) return;
  // A transition just taken has emptied the list, and sampling indexes it by clip, so it is
  // refilled with zeros here.
  clipTimes_.resize(motion->clips.size(), 0.0f);

  // The one or two clips to play and their weights.
  const AnimatorBlendClip* a = &motion->clips.front();
  const AnimatorBlendClip* b = nullptr;
  float weightB = 0.0f;
  if (!motion->blendParameter.empty() && motion->clips.size() > 1) {
    // With thresholds 0, 2 and 6 and a parameter of 3, a is the clip at 2, b the clip at 6, and
    // weightB is (3 - 2) / 4 = 0.25. A NaN fails both comparisons and leaves the first clip
    // playing alone.
    const float p = GetFloat(motion->blendParameter);
    const auto& clips = motion->clips;
    if (p >= clips.back().threshold) {
      a = &clips.back();
    } else if (p > clips.front().threshold) {
      for (size_t i = 1; i < clips.size(); ++i) {
        if (p <= clips[i].threshold) {
          a = &clips[i - 1];
          b = &clips[i];
          const float span = b->threshold - a->threshold;
          weightB = span > 0.0f ? (p - a->threshold) / span : 1.0f;
          break;
        }
      }
    }
  }

  // Each animated property as clip a and clip b would set it; a property one
  // clip leaves alone reads its rest value there.
  struct Pose {
    Transform* target;
    AnimatedProperty property;
    Vec3 a;
    Vec3 b;
  };
  std::vector<Pose> pose;
  // Finds or adds the pose entry for each curve's target and property, starting both sides at
  // rest. With `evaluate` false it only claims the entry; a null clip or a path that finds no
  // object is passed over.
  auto sample = [&](const AnimatorBlendClip* played, Vec3 Pose::*side, bool evaluate) {
    const AnimationClip* clip = played ? played->clip : nullptr;
    if (!clip) return;
    const float t = clip->ClipTime(clipTimes_[static_cast<size_t>(played - motion->clips.data())]);
    for (const AnimationCurve& c : clip->curves) {
      Transform* target = c.path.empty() ? &transform() : transform().Find(c.path);
      if (!target) continue;
      auto it = std::find_if(pose.begin(), pose.end(), [&](const Pose& p) {
        return p.target == target && p.property == c.property;
      });
      if (it == pose.end()) {
        const Vec3 rest = Rest(*target, c.property);
        pose.push_back({target, c.property, rest, rest});
        it = pose.end() - 1;
      }
      if (evaluate) (*it).*side = c.Evaluate(t);
    }
  };
  // Whatever any clip of the state moves is the state's: at rest where the
  // clips playing now leave it alone.
  for (const AnimatorBlendClip& c : motion->clips) sample(&c, &Pose::a, false);
  sample(a, &Pose::a, true);
  sample(b, &Pose::b, true);
  // Where only clip a moves a property, b's side is still at rest: 10 against a rest of 0 at
  // weight 0.25 gives 7.5.
  for (Pose& p : pose) p.a = b ? LerpUnclamped(p.a, p.b, weightB) : p.a;
  for (const Pose& p : pose) {
    switch (p.property) {
      case AnimatedProperty::LocalPosition:
        p.target->SetLocalPosition(p.a);
        break;
      case AnimatedProperty::LocalEulerAngles:
        p.target->SetLocalEulerAngles(p.a);
        break;
      case AnimatedProperty::LocalScale:
        p.target->SetLocalScale(p.a);
        break;
    }
  }
}

}  // namespace engine
