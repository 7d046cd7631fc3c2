#pragma once
// A small scene for the player's tests: a character with its body, motor,
// animation motor and input, and an on-screen stick with its InputReader,
// stepped at 60 frames per second on a 1080 x 1920 screen.

#include "engine/animation/Animator.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BoolVariable.h"
#include "game/core/FloatVariable.h"
#include "game/core/Vector2Variable.h"
#include "game/player/AnimationMotor.h"
#include "game/player/InputReader.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerMotor.h"
#include "tests/support/QuietRun.h"

namespace playertest {

inline constexpr double kFrame = 1.0 / 60;
inline constexpr float kStep = 0.02f;

struct PlayerScene {
  // The stick's rim is 100 pixels from its centre.
  static constexpr float kRadius = 100.0f;

  Vector2Variable input;
  BoolVariable freeze;
  FloatVariable moveSpeed;
  FloatVariable turnSpeed;
  // The reference screen, no input held, the log quiet; put back at the end.
  engine::RunContext run{testsupport::QuietRun()};
  engine::Runtime runtime;
  engine::GameObject* player = nullptr;
  engine::Rigidbody* body = nullptr;
  PlayerMotor* motor = nullptr;
  AnimationMotor* animation = nullptr;
  engine::Animator* animator = nullptr;
  PlayerInput* playerInput = nullptr;
  engine::Joystick* stick = nullptr;
  InputReader* reader = nullptr;

  explicit PlayerScene(float drag = 0.0f) {
    engine::EventSystem::Reset();
    moveSpeed.Value(300.0f);  // 6 m/s at full stick with 0.02 s steps
    turnSpeed.Value(5.0f);

    player = runtime.scene().CreateObject("Player");
    body = player->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->drag = drag;
    body->constraints = engine::RigidbodyConstraints::FreezeRotation;
    player->AddComponent<engine::CapsuleCollider>();
    motor = player->AddComponent<PlayerMotor>();
    motor->_moveSpeed = &moveSpeed;
    motor->_turnSpeed = &turnSpeed;
    animation = player->AddComponent<AnimationMotor>();
    animation->_moveParameter._parameterName = "Move";
    animation->_moveParameter._smoothTime = 0.1f;
    animation->_triggerParameter._parameterName = "Attack";
    animation->_triggerParameterGun._parameterName = "Gun";
    engine::GameObject* model = runtime.scene().CreateObject("Model", &player->transform());
    animator = model->AddComponent<engine::Animator>();
    playerInput = player->AddComponent<PlayerInput>();
    playerInput->_input = &input;
    playerInput->_freezeOnUnHold = &freeze;

    engine::GameObject* canvas = runtime.scene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
    engine::GameObject* area = Place("Joystick", 0, 0, 1080, 960, canvas);
    stick = area->AddComponent<engine::Joystick>();
    engine::GameObject* bg = Place("Background", 440, 200, 200, 200, area);
    stick->background = bg->GetComponent<engine::RectTransform>();
    stick->handle = Place("Handle", 0, 0, 50, 50, bg)->GetComponent<engine::RectTransform>();
    reader = area->AddComponent<InputReader>();
    reader->playerInput = playerInput;
  }

  engine::GameObject* Place(const char* name, float x, float y, float w, float h,
                            engine::GameObject* parent) {
    engine::GameObject* o = runtime.scene().CreateObject(name, &parent->transform());
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = engine::Vec2(0.0f);
    rt->pivot = engine::Vec2(0.0f);
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return o;
  }

  // Tests that set the input variable themselves take the stick out of the loop.
  void UnplugStick() { reader->SetEnabled(false); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Step(kFrame);
  }
  engine::Vec3 At() const { return player->transform().position(); }
  float Speed() const { return glm::length(body->velocity()); }
};

}  // namespace playertest
