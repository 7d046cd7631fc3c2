/*
 * Redirects references while a clone is made: a target that has a copy is replaced by that copy.
 * One without a copy stays the target of a hook's call but comes back as null from
 * MappedTransform.
 */
#include "engine/reflect/CloneContext.h"

#include "engine/scene/EventHook.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform* CloneContext::MappedTransform(const Transform* from) const {
  if (!from) return nullptr;
  Object* copy = Mapped(&from->gameObject());
  return copy ? &static_cast<GameObject*>(copy)->transform() : nullptr;
}

void CloneContext::CloneHook(const EventHook& from, EventHook& to) const {
  to.ClearPersistentCalls();
  for (const EventHook::PersistentCall& call : from.persistentCalls()) {
    EventHook::PersistentCall copy = call;
    Object* target = call.targetObject.get();
    Object* mapped = target ? Mapped(target) : nullptr;
    // A call with no target or no callOn is kept as copied; otherwise its closure is rebuilt
    // around the remapped callOn and target.
    if (Object* to = mapped ? mapped : target; to && call.callOn) {
      auto callOn = call.callOn->Remapped(*this);
      copy.callOn = callOn;
      copy.targetObject = Ref<Object>(to);
      copy.target = to->anchor();
      copy.call = [callOn, to] { callOn->Call(*to); };
    }
    to.AddPersistentCall(std::move(copy));
  }
}

}  // namespace engine
