/*
 * Names the states of the game, with explicit numbers that stay put when the list is reordered.
 */
#pragma once

#include <boost/describe.hpp>
#include <cstdint>

enum class GameStatus : int32_t {
  Menu = 0,
  Game = 1,
  Success = 2,
  Fail = 3,
  Bonus = 4,
  Reloading = 5
};
/* A new state must be added here too, or reflection will not know it. */
BOOST_DESCRIBE_ENUM(GameStatus, Menu, Game, Success, Fail, Bonus, Reloading)
