#pragma once
// On the player character: every physics step, reads the shared stick value and
// drives the motor (only while a finger is down, when the freeze variable is
// linked) and the move blend (always).

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "game/core/BoolVariable.h"
#include "game/core/Vector2Variable.h"

class PlayerMotor;
class AnimationMotor;

class PlayerInput : public engine::Component {
 public:
  // x horizontal, y vertical, each -1..1; the asset InputReader writes.
  Vector2Variable* _input = nullptr;
  BoolVariable* _freezeOnUnHold = nullptr;
  engine::Ref<PlayerMotor> _motor;
  engine::Ref<AnimationMotor> _animationMotor;

  void Start() override;
  void FixedUpdate() override;

  BOOST_DESCRIBE_CLASS(PlayerInput, (), (_input, _freezeOnUnHold), (), ())
};
