#include "engine/animation/Animator.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/log/Debug.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

void Animator::Awake() {
  if (ready_) return;
  ready_ = true;
  for (const AnimatorParameter& p : parameters) {
    Value v{p.type};
    v.number = p.defaultFloat;
    v.flag = p.type == AnimatorParameterType::Bool && p.defaultBool;
    values_.insert_or_assign(StringToHash(p.name), v);
  }
  if (!states.empty()) current_ = states.front();
}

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
  return const_cast<Animator*>(this)->Find(hash, type, false, op);
}

void Animator::SetFloat(int hash, float value) {
  if (Value* v = Find(hash, AnimatorParameterType::Float, true, "SetFloat")) {
    v->number = value;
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
  stateTime_ += Time::deltaTime();
  for (const AnimatorTransition& t : transitions) {
    if (!t.from.empty() && t.from != current_) continue;
    // A transition from any state does not re-enter the state it leads to.
    if (t.from.empty() && t.to == current_) continue;
    std::vector<Value*> triggers;
    bool all = true;
    for (const AnimatorCondition& c : t.conditions) all = all && Holds(c, triggers);
    if (!all) continue;
    for (Value* v : triggers) v->flag = false;
    current_ = t.to;
    stateTime_ = 0.0f;
    return;
  }
}

}  // namespace engine
