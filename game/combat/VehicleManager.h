#pragma once
// A gasoline station: while the player stands in its zone it hands out its
// stock of cans (2 to 9) one by one, the ring showing the countdown to the next.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class GameObject;
class ProgressRing;
}  // namespace engine
class ObjectTrigger;

class VehicleManager : public engine::Component {
 public:
  engine::TemplateRef GasolinePrefab;
  int32_t gasolineCapacity = 0;
  int32_t gasolineAmount = 0;
  float gasolineCooldown = 0.0f;
  float decreaseAmount = 0.0f;  // countdown fall per frame
  bool isGiving = false;
  engine::Ref<engine::ProgressRing> hb;
  engine::EventHook onCollectGasoline;
  engine::Ref<engine::GameObject> CurrentPlayer;
  engine::Ref<::ObjectTrigger> ObjectTrigger;

  void Start() override;
  void Update() override;

  void TriggerEnter();
  void TriggerExit();
  void SetCurrentPlayer();

  BOOST_DESCRIBE_CLASS(VehicleManager, (),
                       (GasolinePrefab, gasolineCapacity, gasolineAmount, gasolineCooldown,
                        decreaseAmount, isGiving, hb, onCollectGasoline, CurrentPlayer,
                        ObjectTrigger, TriggerEnter, TriggerExit, SetCurrentPlayer),
                       (), ())
};
