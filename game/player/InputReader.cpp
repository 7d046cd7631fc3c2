/*
 * Samples the stick once per frame and passes the same pair to the shared variable and the
 * vehicle.
 */
#include "game/player/InputReader.h"

#include "engine/scene/GameObject.h"
#include "game/player/PlayerInput.h"

void InputReader::Start() {
  _inputParser = engine::Vec2(0.0f);
  _joystick = GetComponent<engine::Joystick>();
}

void InputReader::Update() {
  engine::Joystick* joystick = _joystick.get();
  // With no stick nothing is written, so the shared variable keeps whatever value it last held.
  if (!joystick) return;
  // The stick applies its own per-axis snapping when that option is on.
  const float x = joystick->Horizontal();
  const float y = joystick->Vertical();
  _input = {x, y};
  _inputParser = {x, y};
  if (PlayerInput* player = playerInput.get(); player && player->_input)
    player->_input->Value({x, y});
  if (engine::VehicleController* vehicle = car.get()) vehicle->SetJoystickInput(x, y);
}
