/*
 * Passes movement and attack requests to the Animator found in Start; while there is none, the
 * calls do nothing.
 */
#include "game/player/AnimationMotor.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void AnimationMotor::Start() {
  _animator = gameObject().GetComponentInChildren<engine::Animator>();
}

void AnimationMotor::MoveAnimator(float _h, float _v) {
  if (!_animator) return;
  // Inputs of -0.6 and 0.8 give 1.4: the direction is lost and a diagonal can exceed 1.
  _animator->SetFloat(_moveParameter.Hash(), std::abs(_h) + std::abs(_v),
                      _moveParameter._smoothTime, engine::Time::deltaTime());
}

void AnimationMotor::Attack() {
  if (_animator) _animator->SetTrigger(_triggerParameter.Hash());
}

void AnimationMotor::Gunplay() {
  if (_animator) _animator->SetTrigger(_triggerParameterGun.Hash());
}
