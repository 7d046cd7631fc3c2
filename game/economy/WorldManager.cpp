/*
 * Runs the world window around two indexes: slider is the page shown, data->WorldLevel the world
 * owned. Paging moves slider and redraws; a purchase copies slider into WorldLevel, saves it and
 * switches the active root. Pages, roots, prices and profits are all looked up by the same index,
 * so their lists must keep the same order.
 */
#include "game/economy/WorldManager.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/CD_WorldData.h"
#include "game/economy/IdleManager.h"
#include "game/economy/Variables.h"

namespace {
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t index) {
  // The sign is tested before the cast, which would turn -1 into a huge size. Callers get null
  // both for a bad index and for an unset entry.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)].get();
}
}  // namespace

void WorldManager::Start() {
  if (!data || !worldData) return;
  // The saved world (loaded before the first frame) is the one shown and active.
  const int32_t saved = data->WorldLevel;
  // A level beyond either list is not applied: slider and the roots stay as they were.
  if (saved >= 0 && static_cast<size_t>(saved) < worldObjects.size() &&
      static_cast<size_t>(saved) < Items.size()) {
    slider = saved;
    SetWorld();
  }
  Refresh();
}

void WorldManager::Refresh() {
  if (!data || !worldData) return;
  // A negative slider becomes a huge value here, so the single size check rejects it too and the
  // label reads just "x".
  const auto shown = static_cast<size_t>(slider);
  profitText->text =
      "x" + (shown < worldData->worldProfits.size() ? std::to_string(worldData->worldProfits[shown])
                                                    : std::string());
  ButtonChecker();
  for (auto& item : Items) {
    if (engine::GameObject* o = item.get()) o->SetActive(false);
  }
  if (engine::GameObject* shown = At(Items, slider)) shown->SetActive(true);
}

bool WorldManager::CanAfford() const {
  if (!data || !worldData || slider < 0) return false;
  const auto shown = static_cast<size_t>(slider);
  // The comparison is strict: a world priced 500 cannot be bought with exactly 500.
  return shown < worldData->worldPrices.size() &&
         data->moneyAmountDouble > worldData->worldPrices[shown];
}

void WorldManager::Update() {
  engine::Button* purchase = PurchaseButton.get();
  if (!data || !purchase || !purchase->gameObject().activeInHierarchy()) return;
  if (data->moneyAmountDouble != checkedMoney_) ButtonChecker();
}

void WorldManager::ButtonChecker() {
  if (data) checkedMoney_ = data->moneyAmountDouble;
  BackButton->interactable = slider > 0;
  // With four pages, slider 3 gives 3 < 3 and disables Next. The size is made signed first, so an
  // empty list gives -1 instead of wrapping.
  NextButton->interactable = slider < static_cast<int32_t>(Items.size()) - 1;
  PurchaseButton->interactable = CanAfford();
}

void WorldManager::ButtonAction(int32_t value) {
  // Nothing here limits slider; the bounds come from ButtonChecker disabling Back and Next at the
  // ends.
  if (value == 1 || value == -1) slider += value;
  Refresh();
}

void WorldManager::PurchaseButtonAction() {
  ButtonChecker();
  if (!CanAfford()) return;
  // The price is taken before StoreMoney below, so the stored balance goes with the new world.
  IdleManager::Instance()->DecreaseMoney(worldData->worldPrices[static_cast<size_t>(slider)]);
  data->WorldLevel = slider;
  // The world and what it cost are saved together, as the shops save theirs.
  engine::PlayerPrefs::SetInt("worldLevel", data->WorldLevel);
  Variables::StoreMoney(*data, scene());
  engine::PlayerPrefs::Save();
  SetWorld();
}

void WorldManager::SetWorld() {
  if (!data) return;
  for (auto& world : worldObjects) {
    if (engine::GameObject* o = world.get()) o->SetActive(false);
  }
  if (engine::GameObject* shown = At(worldObjects, slider)) shown->SetActive(true);
  // This follows the owned world, while the root activated above follows slider. Both callers here
  // run it when the two are equal.
  worldParent = At(worldObjects, data->WorldLevel);
}
