/*
 * Saves how far an item is paid off, and saves the island whenever its purchase event fires.
 */
#include "game/save/SavedPurchase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/IntVariable.h"
#include "game/resources/PurchasableItem.h"
#include "game/save/IslandSave.h"

PurchasableItem* SavedPurchase::Item() const {
  return GetComponent<PurchasableItem>();
}

void SavedPurchase::Awake() {
  if (PurchasableItem* item = Item()) {
    // The listener holds a Ref instead of a bare `this`, so an event that outlives the piece finds
    // nothing and does nothing.
    item->OnPurchasedEvent.AddListener([self = engine::Ref<SavedPurchase>(this)] {
      if (const SavedPurchase* piece = self.get())
        if (IslandSave* saver = IslandSave::Live(piece->scene())) saver->SaveNow();
    });
  }
}

nlohmann::json SavedPurchase::SaveState() const {
  const PurchasableItem* item = Item();
  if (!item) return nlohmann::json::object();
  const int32_t price = item->Price ? item->Price->Value() : 0;
  // runtimePrice is what is still owed: a price of 100 with 30 left saves 70. A bought item saves
  // its full price.
  const int32_t paid = item->isPurchased ? price : price - item->runtimePrice;
  return {{"paid", paid > 0 ? paid : 0}, {"purchased", item->isPurchased}};
}

void SavedPurchase::RestoreState(const nlohmann::json& state) {
  PurchasableItem* item = Item();
  if (!item) return;
  int32_t paid = 0;
  bool purchased = false;
  ReadCount(state, "paid", paid);
  ReadFlag(state, "purchased", purchased);
  // An entry with nothing paid and nothing bought leaves the item untouched.
  if (paid > 0 || purchased) item->RestorePaid(paid, purchased);
}
