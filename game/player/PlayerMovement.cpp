/*
 * Stores the state before raising the event, and announces repeated states too.
 */
#include "game/player/PlayerMovement.h"

void PlayerMovement::SetPlayerState(::PlayerState state) {
  playerState = state;
  if (!OnPlayerStateChange.empty()) OnPlayerStateChange.Invoke(state);
}
