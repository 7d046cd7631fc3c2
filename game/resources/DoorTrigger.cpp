/*
 * Turns zone entry and exit into opening and closing the market panel, whichever object caused
 * them.
 */
#include "game/resources/DoorTrigger.h"

#include "game/resources/ArcadeManager.h"

void DoorTrigger::TriggerEnter(engine::GameObject& /*triggeredObject*/) {
  ArcadeManager::Instance()->OpenMarketPanel();
}

void DoorTrigger::TriggerExit(engine::GameObject& /*triggeredObject*/) {
  ArcadeManager::Instance()->CloseMarketPanel();
}
