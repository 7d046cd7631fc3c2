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
  Object* copy = Mapped(&from->gameObject());
  return copy ? &static_cast<GameObject*>(copy)->transform() : nullptr;
}

void SceneCloneContext::CloneHook(const EventHook& from, EventHook& to) const {
  to.ClearPersistentCalls();
  for (const EventHook::PersistentCall& call : from.persistentCalls()) {
    EventHook::PersistentCall copy = call;
    Object* target = call.targetObject.get();
    if (Object* mapped = target ? Mapped(target) : nullptr; mapped && call.callOn) {
      copy.targetObject = Ref<Object>(mapped);
      copy.target = mapped->anchor();
      copy.call = [callOn = call.callOn, mapped] { callOn(*mapped); };
    }
    to.AddPersistentCall(std::move(copy));
  }
}

}  // namespace engine
