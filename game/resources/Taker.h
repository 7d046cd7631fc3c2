#pragma once
// A station that takes one kind of item from the player's column onto its slots.
// As a converter it consumes one held item every ConvertingSpeed seconds while
// its linked giver has room, and each conversion fires OnConverted (wired to the
// giver's GiftGenerate).

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"
#include "game/resources/ResourceType.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class Giver;
class ObjectTrigger;

class Taker : public engine::Component {
 public:
  ResourceType takerType = ResourceType::Type0;
  bool isTakerAndGiver = false;
  float ConvertingSpeed = 1.0f;
  engine::Ref<engine::Transform> TakerParent;
  std::vector<engine::Ref<engine::Transform>> TakerPositions;
  std::vector<engine::Ref<engine::GameObject>> TakedObjects;
  bool isCustomCount = false;
  int32_t TakedObjectsCount = 0;
  int32_t MaxTakerCount = 0;
  bool isConverting = false;
  engine::Ref<::ObjectTrigger> ObjectTrigger;
  engine::Ref<Giver> giver;
  engine::Ref<engine::GameObject> Canvas;
  engine::Ref<engine::Text> CounterText;
  engine::Ref<engine::GameObject> ConverterObj;
  engine::EventHook OnTaked;
  engine::EventHook OnConverted;

  void Start() override;
  // A converter whose chain stopped at a full giver goes on once the giver has
  // room again, without waiting for another delivery.
  void Update() override;

  void TriggerEnter();
  void TriggerStay();
  void TriggerExit();
  void GetResource(engine::GameObject& item);
  engine::Vec3 ReturnTargetTakerPosition() const;
  void StartConverting();
  void EnableCounterGUI();
  void DisableCounterGUI();

 private:
  engine::Routine CorConverting();
  class PlayerCollectable* Stack() const;
  bool GiverHasRoom() const;
  void RefreshCount();
  void LogCounts() const;

  BOOST_DESCRIBE_CLASS(Taker, (),
                       (takerType, isTakerAndGiver, ConvertingSpeed, TakerParent, TakerPositions,
                        TakedObjects, isCustomCount, TakedObjectsCount, MaxTakerCount, isConverting,
                        ObjectTrigger, giver, Canvas, CounterText, ConverterObj, OnTaked,
                        OnConverted, TriggerEnter, TriggerStay, TriggerExit, StartConverting,
                        EnableCounterGUI, DisableCounterGUI),
                       (), ())
};
