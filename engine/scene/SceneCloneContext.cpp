/*
 * Points copied references at the copies made during a clone by looking each target up in the map,
 * which must be filled beforehand because an unmapped target counts as outside the hierarchy.
 */
#include "engine/scene/SceneCloneContext.h"

#include <stdexcept>

#include "engine/scene/EventHook.h"
#include "engine/scene/GameObject.h"

namespace engine {

const SceneCloneContext& SceneCloneContext::Of(const CloneContext& ctx) {
  const auto* scene = dynamic_cast<const SceneCloneContext*>(&ctx);
  if (!scene) throw std::logic_error("cloning a scene reference needs a SceneCloneContext");
  return *scene;
}

Transform* SceneCloneContext::MappedTransform(const Transform* from) const {
  if (!from) return nullptr;
  // Goes through the owning object, so a transform needs no map entry of its own.
  Object* copy = Mapped(&from->gameObject());
  return copy ? &static_cast<GameObject*>(copy)->transform() : nullptr;
}

void SceneCloneContext::CloneHook(const EventHook& from, EventHook& to) const {
  to.ClearPersistentCalls();
  for (const EventHook::PersistentCall& call : from.persistentCalls()) {
    EventHook::PersistentCall copy = call;
    Object* target = call.targetObject.get();
    Object* mapped = target ? Mapped(target) : nullptr;
    // This `to` is the target and hides the hook of the same name until the block ends. A call
    // without a live target or a binding is copied unchanged.
    if (Object* to = mapped ? mapped : target; to && call.callOn) {
      BoundCall callOn = call.callOn.Remapped(*this);
      copy.callOn = callOn;
      copy.targetObject = Ref<Object>(to);
      copy.target = to->anchor();
      copy.call = [callOn, to] { callOn.Call(static_cast<Component&>(*to)); };
    }
    to.AddPersistentCall(std::move(copy));
  }
}

}  // namespace engine
