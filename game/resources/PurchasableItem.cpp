/*
 * Carries a sale from full price to bought. Start copies the price into runtimePrice, TriggerEnter
 * offers what is left to the player's stack, and DecreasePrice counts it down until zero leads to
 * OnPurchased. RestorePaid sets up the same state from a save. Once isPurchased is set, further
 * payments and restores are ignored.
 */
#include "game/resources/PurchasableItem.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/BoolVariable.h"
#include "game/core/IntVariable.h"
#include "game/core/MaterialVariable.h"
#include "game/feedback/ActionFeedback.h"
#include "game/resources/ObjectTrigger.h"
#include "game/resources/PlayerCollectable.h"

namespace {
constexpr float kPunchSeconds = 0.3f;
// Counted from the start of the punch: 0.3 s growing, 0.3 s held, then 0.3 s shrinking back.
constexpr float kPunchHoldSeconds = 0.6f;
}  // namespace

void PurchasableItem::SetLabel(int32_t price) {
  engine::Text* label = text.get();
  if (!label) return;
  if (price == 0) {
    label->text.clear();
  } else {
    label->text = (isDollarSign ? "$" : "") + std::to_string(price);
  }
}

void PurchasableItem::UpdateText() {
  SetLabel(runtimePrice);
}

// The renderer on Mesh wins; meshMaterialObj is tried only when Mesh is unset or has no
// MeshRenderer. A null variable sets a null material instead of keeping the old one.
void PurchasableItem::SetMaterial(const MaterialVariable* material) {
  engine::Material* value = material ? material->Value() : nullptr;
  engine::GameObject* mesh = Mesh.get();
  if (engine::MeshRenderer* renderer =
          mesh ? mesh->GetComponent<engine::MeshRenderer>() : nullptr) {
    renderer->material = value;
  } else if (engine::GameObject* other = meshMaterialObj.get()) {
    if (auto* r = other->GetComponent<engine::MeshRenderer>()) r->material = value;
  }
}

void PurchasableItem::Start() {
  const int32_t price = Price ? Price->Value() : 0;
  SetLabel(price);
  runtimePrice = price;
  if (meshFXEnable) SetMaterial(SaleMaterial);
  if (engine::GameObject* mesh = Mesh.get())
    mesh->SetActive(showMeshStart ? showMeshStart->Value() : true);
  ObjectTrigger = GetComponent<::ObjectTrigger>();
}

PlayerCollectable* PurchasableItem::Stack() const {
  const ::ObjectTrigger* trigger = ObjectTrigger.get();
  engine::GameObject* player = trigger ? trigger->triggeredObject.get() : nullptr;
  return player ? player->GetComponent<PlayerCollectable>() : nullptr;
}

void PurchasableItem::TriggerEnter() {
  if (isPurchased) return;
  if (PlayerCollectable* stack = Stack())
    stack->Purchase(purchasableType, transform().position(), runtimePrice, this);
}

void PurchasableItem::TriggerExit() {
  if (PlayerCollectable* stack = Stack()) stack->StopPurchasing();
}

// Raises nothing until the item is bought.
void PurchasableItem::TriggerStay() {
  if (isPurchased) OnStayEvent.Invoke();
}

void PurchasableItem::DecreasePrice() {
  // Payments retargeted from an earlier routine can arrive after the purchase.
  if (isPurchased) return;
  --runtimePrice;
  UpdateText();
  if (runtimePrice == 0) OnPurchased();
}

void PurchasableItem::OnPurchased() {
  // Set before the event fires, so a listener that calls DecreasePrice or RestorePaid returns at
  // once.
  isPurchased = true;
  if (meshFXEnable) SetMaterial(PurchasedMaterial);
  if (engine::GameObject* mesh = Mesh.get()) {
    const engine::Vec3 s = mesh->transform().localScale();
    // Ten times one percent is a tenth: a scale of 2 grows to 2.2. The original size goes to the
    // routine, because the mesh no longer has it after the tween.
    const engine::Vec3 onePercent{ReturnOnePercent(s.x), ReturnOnePercent(s.y),
                                  ReturnOnePercent(s.z)};
    engine::tween::Scale(mesh->transform(), s + onePercent * 10.0f, kPunchSeconds);
    StartRoutine(ReturnNormalScale(s));
    if (showMeshStart && !showMeshStart->Value()) mesh->SetActive(true);
  }
  ActionFeedback::Instance()->Unlock();
  OnPurchasedEvent.Invoke();
  SetLabel(0);
}

void PurchasableItem::RestorePaid(int32_t paid, bool purchased) {
  if (isPurchased) return;
  if (!purchased) {
    const int32_t price = Price ? Price->Value() : 0;
    // std::clamp needs its lower bound, 1, to be no higher than the price.
    if (price <= 0) return;
    // With a price of 50, 20 paid leaves 30, while 50 or more paid leaves 1.
    runtimePrice = std::clamp(price - paid, 1, price);
    UpdateText();
    return;
  }
  isPurchased = true;
  runtimePrice = 0;
  if (meshFXEnable) SetMaterial(PurchasedMaterial);
  if (engine::GameObject* mesh = Mesh.get()) mesh->SetActive(true);
  OnPurchasedEvent.Invoke();
  SetLabel(0);
}

engine::Routine PurchasableItem::ReturnNormalScale(engine::Vec3 scale) {
  co_await engine::WaitForSeconds(kPunchHoldSeconds);
  // Fetched again because the mesh may have gone during the wait.
  if (engine::GameObject* mesh = Mesh.get())
    engine::tween::Scale(mesh->transform(), scale, kPunchSeconds);
}
