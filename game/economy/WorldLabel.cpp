/*
 * Polls WorldManager's page and data, so neither a page turn nor a purchase has to notify it.
 */
#include "game/economy/WorldLabel.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/CD_WorldData.h"
#include "game/economy/WorldManager.h"

void WorldLabel::Update() {
  const WorldManager* manager = worldManager.get();
  if (!manager || !manager->data || !manager->worldData) return;
  const std::vector<int32_t>& prices = manager->worldData->worldPrices;
  // With a page outside the price list the label keeps its last text and the badge is hidden.
  const bool known = manager->slider >= 0 && static_cast<size_t>(manager->slider) < prices.size();
  if (engine::Text* label = priceText.get(); label && known) {
    label->text = "$" + std::to_string(prices[static_cast<size_t>(manager->slider)]);
  }
  if (engine::GameObject* badge = ownedBadge.get()) {
    const bool owned = known && manager->slider == manager->data->WorldLevel;
    // SetActive is called only when the state differs, since this runs every frame.
    if (badge->activeSelf() != owned) badge->SetActive(owned);
  }
}
