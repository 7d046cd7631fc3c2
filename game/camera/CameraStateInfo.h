#pragma once
// One row of a rig's state table: the camera state to use in a player state.

#include <boost/describe.hpp>

#include "game/player/PlayerState.h"

class BaseCameraState;

struct CameraStateInfo {
  BaseCameraState* cameraState = nullptr;
  PlayerState gameState = PlayerState::MainMenu;
};
BOOST_DESCRIBE_STRUCT(CameraStateInfo, (), (cameraState, gameState))
