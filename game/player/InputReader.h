#pragma once
// On the on-screen stick: every frame, publishes the stick's two values to the
// player's shared input variable and to the vehicle, when one is linked.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/physics/VehicleController.h"
#include "engine/scene/Component.h"
#include "engine/ui/Joystick.h"

class PlayerInput;

class InputReader : public engine::Component {
 public:
  engine::Vec2 _inputParser{0.0f};
  engine::Ref<engine::Joystick> _joystick;
  engine::Vec2 _input{0.0f};
  engine::Ref<PlayerInput> playerInput;
  engine::Ref<engine::VehicleController> car;

  void Start() override;
  void Update() override;

  BOOST_DESCRIBE_CLASS(InputReader, (), (playerInput, car), (), ())
};
