/*
 * Forwards a row's click to the build shop, using btnNo as the item index.
 */
#include "game/economy/BuildItem.h"

#include "game/economy/Build.h"

void BuildItem::ButtonClick() {
  Build::Instance()->BuildButton(btnNo);
}
