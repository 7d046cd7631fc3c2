/*
 * Checks that setting the player's state stores it and tells listeners within the same call,
 * through a static event that the test expects to find empty and leaves empty.
 */
#include "game/player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Runtime.h"

namespace {

TEST(PlayerMovementTest, SettingTheStateStoresItAndAnnouncesItToListeners) {
  engine::Runtime runtime;
  auto* movement = runtime.scene().CreateObject("Player")->AddComponent<PlayerMovement>();
  EXPECT_EQ(movement->GetPlayerState(), PlayerState::MainMenu);

  ASSERT_TRUE(PlayerMovement::OnPlayerStateChange.empty());
  movement->SetPlayerState(PlayerState::Falling);  // nobody listens: stored only
  EXPECT_EQ(movement->GetPlayerState(), PlayerState::Falling);

  std::vector<PlayerState> heard;
  // Only the address matters: it is the key that Unsubscribe uses to find the listener again.
  int owner = 0;
  PlayerMovement::OnPlayerStateChange.Subscribe(&owner, [&](PlayerState s) { heard.push_back(s); });
  movement->SetPlayerState(PlayerState::Running);
  movement->SetPlayerState(PlayerState::Running);
  // Setting the state it already has is announced again, so listeners must cope with repeats.
  EXPECT_EQ(heard, (std::vector<PlayerState>{PlayerState::Running, PlayerState::Running}));

  PlayerMovement::OnPlayerStateChange.Unsubscribe(&owner);
  movement->SetPlayerState(PlayerState::Complete);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_TRUE(PlayerMovement::OnPlayerStateChange.empty());
}

}  // namespace
