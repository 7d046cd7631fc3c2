#pragma once
// A station's zone: for objects with the target tag it remembers the object in
// `triggeredObject` (never cleared) and invokes the enter, stay (every physics
// step) or exit hook. Listeners read `triggeredObject` to find the player.

#include <boost/describe.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"

class ObjectTrigger : public engine::Component {
 public:
  std::string targetTag;
  engine::EventHook TriggerExit;
  engine::EventHook TriggerEnter;
  engine::EventHook TriggerStay;
  engine::Ref<engine::GameObject> triggeredObject;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Notify(engine::Collider& other, const engine::EventHook& hook);

  BOOST_DESCRIBE_CLASS(ObjectTrigger, (),
                       (targetTag, TriggerExit, TriggerEnter, TriggerStay, triggeredObject), (), ())
};
