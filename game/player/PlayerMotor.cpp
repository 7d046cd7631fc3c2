/*
 * Turns a stick pair into a velocity along the facing and an eased turn, both scaled by the step's
 * time.
 */
#include "game/player/PlayerMotor.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void PlayerMotor::Start() {
  rb = GetComponent<engine::Rigidbody>();
}

float PlayerMotor::CalculateDirection(float _h, float _v) const {
  // The horizontal part goes first so that angles count from stick up: (1, 0) gives 90, and a
  // centred stick gives 0.
  return std::atan2(_h, _v) * 57.29578f;
}

void PlayerMotor::Rotate(float _h, float _v) {
  if (!_turnSpeed) return;
  const engine::Quat target = engine::AngleAxis(CalculateDirection(_h, _v), engine::vec3::up);
  // With a turn speed of 10 and a step of 0.02 s, this closes 0.2 of the remaining turn.
  transform().SetRotation(engine::Slerp(transform().rotation(), target,
                                        _turnSpeed->Value() * engine::Time::deltaTime()));
}

void PlayerMotor::MoveForward(float _h, float _v) {
  if (!_moveSpeed || !rb) return;
  rb->SetVelocity(transform().forward() * _moveSpeed->Value() * engine::Time::deltaTime() *
                  (std::abs(_h) + std::abs(_v)) * rb->mass);
}

void PlayerMotor::Move(float h, float v) {
  MoveForward(h, v);
  Rotate(h, v);
}
