/*
 * Hands a row's click to the shared Upgrade, naming the row by btnNo.
 */
#include "game/economy/UpgradeItem.h"

#include "game/economy/Upgrade.h"

void UpgradeItem::ButtonClick() {
  Upgrade::Instance()->ResearchButton(btnNo);
}
