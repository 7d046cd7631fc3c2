#pragma once
// Designers' notes on the player: start poses and jump tuning. No component
// reads it while the game runs.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/reflect/Asset.h"

enum class CharacterType { Player = 0, Enemy1 = 1 };
BOOST_DESCRIBE_ENUM(CharacterType, Player, Enemy1)

class CD_PlayerData : public engine::DataAsset {
 public:
  float SpeedFactor = 0.0f;
  float JumpLength = 0.0f;
  float JumpHeight = 0.0f;
  float JumpDelay = 0.0f;
  engine::Vec3 PlayerStartPosition{0.0f};
  engine::Vec3 PlayerParentStartPosition{0.0f};
  // Euler angles in degrees.
  engine::Vec3 PlayerStartRotation{0.0f};
  engine::Vec3 PlayerParentStartRotation{0.0f};
  CharacterType PlayerType = CharacterType::Player;

  BOOST_DESCRIBE_CLASS(CD_PlayerData, (),
                       (SpeedFactor, JumpLength, JumpHeight, JumpDelay, PlayerStartPosition,
                        PlayerParentStartPosition, PlayerStartRotation, PlayerParentStartRotation,
                        PlayerType),
                       (), ())
};
