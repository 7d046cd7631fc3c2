/*
 * Routes the three physics callbacks through Notify, which ignores other tags and stores the
 * object before invoking the hook, so listeners already find the new one there.
 */
#include "game/resources/ObjectTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

void ObjectTrigger::Notify(engine::Collider& other, const engine::EventHook& hook) {
  engine::GameObject& object = other.gameObject();
  if (object.tag() != targetTag) return;
  triggeredObject = &object;
  hook.Invoke();
}

void ObjectTrigger::OnTriggerEnter(engine::Collider& other) {
  Notify(other, TriggerEnter);
}

void ObjectTrigger::OnTriggerStay(engine::Collider& other) {
  Notify(other, TriggerStay);
}

void ObjectTrigger::OnTriggerExit(engine::Collider& other) {
  Notify(other, TriggerExit);
}
