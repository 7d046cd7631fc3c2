#pragma once
// Moves the character along its facing and turns it toward the stick, one
// physics step at a time.

#include <boost/describe.hpp>

#include "engine/physics/Rigidbody.h"
#include "game/core/FloatVariable.h"
#include "game/player/PlayerMovement.h"

class PlayerMotor : public PlayerMovement {
 public:
  // Fraction of the remaining turn closed per second (an exponential ease).
  FloatVariable* _turnSpeed = nullptr;
  // Velocity per unit of stick per second of step, before the mass.
  FloatVariable* _moveSpeed = nullptr;
  engine::Ref<engine::Rigidbody> rb;

  void Start() override;

  // Heading in degrees of a stick input: up 0 (world forward), right 90, down 180, left -90.
  float CalculateDirection(float _h, float _v) const;
  void Rotate(float _h, float _v);
  // Replaces the whole velocity, vertical part included; the speed grows with
  // |h| + |v|, so a diagonal push is faster than a straight one.
  void MoveForward(float _h, float _v);
  void Move(float h, float v);

  BOOST_DESCRIBE_CLASS(PlayerMotor, (PlayerMovement), (_turnSpeed, _moveSpeed, rb, Move), (), ())
};
