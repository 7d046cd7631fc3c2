#pragma once
// The player's phase of play, announced to the camera rig when it changes.

#include <boost/describe/enum.hpp>

enum class PlayerState {
  MainMenu = 0,
  Running = 1,
  FinalMomentum = 2,
  Falling = 3,
  Complete = 4,
  Fail = 5
};
BOOST_DESCRIBE_ENUM(PlayerState, MainMenu, Running, FinalMomentum, Falling, Complete, Fail)
