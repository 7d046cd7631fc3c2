/*
 * Feeds the shared stick value to the motor and the animation in each physics step.
 */
#include "game/player/PlayerInput.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/player/AnimationMotor.h"
#include "game/player/PlayerMotor.h"

void PlayerInput::Start() {
  _motor = GetComponent<PlayerMotor>();
  _animationMotor = GetComponent<AnimationMotor>();
  // FixedUpdate tests whether this variable is linked, not what it holds, so setting it to false
  // later does not lift the hold requirement.
  if (_freezeOnUnHold) _freezeOnUnHold->Value(true);
}

void PlayerInput::FixedUpdate() {
  if (!_input) return;
  const engine::Vec2 input = _input->Value();
  // The move uses the facing from before this step's turn.
  if (!_freezeOnUnHold || engine::Input::GetMouseButton(0)) {
    if (PlayerMotor* motor = _motor.get()) {
      motor->MoveForward(input.x, input.y);
      motor->Rotate(input.x, input.y);
    }
  }
  if (AnimationMotor* animation = _animationMotor.get()) animation->MoveAnimator(input.x, input.y);
}
