/*
 * Holds the non-template parts of components: type keys with their cached cast answers, the
 * enabled switch, and delayed calls, which are forwarded to the scene's shared queue.
 */
#include "engine/scene/Component.h"

#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

size_t NextTypeKey() {
  static size_t next = 0;
  return next++;
}

bool ComponentType::Learn(size_t key, bool yes) const {
  // Key 5 on an empty table makes six entries; the five skipped ones stay Unknown until asked.
  if (key >= is_.size()) is_.resize(key + 1, Answer::Unknown);
  is_[key] = yes ? Answer::Yes : Answer::No;
  return yes;
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  gameObject_->scene().EnabledChanged(*this);
}

void Component::Invoke(std::string_view method, float delay) {
  // The negative interval marks a single call, which the queue erases before running it.
  scene().delayedCalls().Add(*this, method, Time::time() + delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float interval) {
  // A negative interval would read as a single call, so it becomes 0, which repeats on each run of
  // the queue.
  scene().delayedCalls().Add(*this, method, Time::time() + delay,
                             interval < 0.0f ? 0.0f : interval);
}

void Component::CancelInvoke() {
  scene().delayedCalls().Cancel(*this);
}

void Component::CancelInvoke(std::string_view method) {
  scene().delayedCalls().Cancel(*this, method);
}

bool Component::IsInvoking(std::string_view method) const {
  return scene().delayedCalls().IsPending(*this, method);
}

bool Component::IsInvoking() const {
  return scene().delayedCalls().IsPending(*this);
}

}  // namespace engine
