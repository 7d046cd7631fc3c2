#include "engine/scene/DelayedCalls.h"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <typeinfo>

#include "engine/log/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MissingReference.h"

namespace engine {

void DelayedCalls::Add(Component& target, std::string_view method, double due, float interval) {
  calls_.push_back(
      {Ref<Component>(&target), &target, std::string(method), due, interval, nextId_++});
}

void DelayedCalls::Cancel(const Component& target) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == &target; });
}

void DelayedCalls::Cancel(const Component& target, std::string_view method) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner == &target && c.method == method; });
}

bool DelayedCalls::IsPending(const Component& target, std::string_view method) const {
  for (const Call& c : calls_) {
    if (c.owner == &target && c.method == method && c.target) return true;
  }
  return false;
}

bool DelayedCalls::IsPending(const Component& target) const {
  for (const Call& c : calls_) {
    if (c.owner == &target && c.target) return true;
  }
  return false;
}

void DelayedCalls::Run(double now) {
  // The ids of the calls due now; a call may add or cancel others while we walk.
  // A few microseconds of slack: frame deltas arrive as floats, so a delay that is
  // a whole number of frames must not slip to the next one by rounding.
  constexpr double kSlack = 1e-5;
  std::vector<uint64_t> due;
  for (const Call& c : calls_) {
    if (c.due <= now + kSlack) due.push_back(c.id);
  }
  for (uint64_t id : due) {
    auto it =
        std::find_if(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id; });
    if (it == calls_.end()) continue;  // cancelled by an earlier call of this frame
    Component* target = it->target.get();
    if (!target || target->destroying()) {
      Debug::Log("Invoke: the component for \"" + it->method + "\" is gone; the call is skipped");
      calls_.erase(it);
      continue;
    }
    const std::string method = it->method;
    if (it->interval < 0.0f) {
      calls_.erase(it);
    } else {
      it->due += it->interval;
    }
    bool called = true;
    try {
      called = target->type().callByName && target->type().callByName(*target, method);
    } catch (const MissingReference&) {
      ReportMissingReference("the delayed call \"" + method + "\" of \"" +
                             target->gameObject().name() + "\"");
    }
    if (!called) {
      Debug::Log("Invoke: " + boost::core::demangle(typeid(*target).name()) + " has no method \"" +
                 method + "\" without arguments; the call is skipped");
      Cancel(*target, method);
    }
  }
}

}  // namespace engine
