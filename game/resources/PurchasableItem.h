#pragma once
// Something bought on the spot: while the player stands in its zone the stack
// pays it one unit every 0.1 seconds; at price 0 the model swaps material, is
// shown, gives a scale punch, and OnPurchasedEvent fires. A partial payment
// stays, so re-entering pays on from the lowered price.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"
#include "game/resources/ResourceType.h"

namespace engine {
class GameObject;
class Material;
class Text;
}  // namespace engine
class BoolVariable;
class IntVariable;
class MaterialVariable;
class ObjectTrigger;

class PurchasableItem : public engine::Component {
 public:
  ResourceType purchasableType = ResourceType::Type0;
  bool isPurchased = false;
  int32_t runtimePrice = 0;
  IntVariable* Price = nullptr;
  BoolVariable* showMeshStart = nullptr;
  MaterialVariable* SaleMaterial = nullptr;
  MaterialVariable* PurchasedMaterial = nullptr;
  engine::Ref<engine::GameObject> Mesh;
  engine::Ref<engine::Text> text;
  engine::Ref<::ObjectTrigger> ObjectTrigger;
  engine::EventHook OnStayEvent;
  engine::EventHook OnPurchasedEvent;
  engine::Ref<engine::GameObject> meshMaterialObj;
  bool meshFXEnable = false;
  bool isDollarSign = true;

  void Start() override;

  void TriggerEnter();
  void TriggerStay();
  void TriggerExit();
  void DecreasePrice();
  void OnPurchased();
  // A saved state put back at load: `paid` of the price, and when purchased the
  // bought look and OnPurchasedEvent (what the purchase enables) without the
  // punch. The price left never reaches 0 without the purchase.
  void RestorePaid(int32_t paid, bool purchased);
  void UpdateText();
  float ReturnOnePercent(float value) const { return value / 100.0f; }
  engine::Routine ReturnNormalScale(engine::Vec3 scale);

 private:
  void SetMaterial(const MaterialVariable* material);
  void SetLabel(int32_t price);
  class PlayerCollectable* Stack() const;

  BOOST_DESCRIBE_CLASS(PurchasableItem, (),
                       (purchasableType, isPurchased, runtimePrice, Price, showMeshStart,
                        SaleMaterial, PurchasedMaterial, Mesh, text, ObjectTrigger, OnStayEvent,
                        OnPurchasedEvent, meshMaterialObj, meshFXEnable, isDollarSign, TriggerEnter,
                        TriggerStay, TriggerExit, DecreasePrice, OnPurchased, UpdateText),
                       (), ())
};
