#pragma once
// Feeds the character's animation controller: the move blend from the stick,
// the melee and gun triggers on request.

#include <boost/describe.hpp>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "game/player/FloatParameter.h"
#include "game/player/TriggerParameter.h"

class AnimationMotor : public engine::Component {
 public:
  FloatParameter _moveParameter;
  TriggerParameter _triggerParameter;
  TriggerParameter _triggerParameterGun;
  engine::Ref<engine::Animator> _animator;

  void Start() override;

  // The move blend follows |h| + |v|, damped by the parameter's smooth time.
  void MoveAnimator(float _h, float _v);
  void Attack();
  void Gunplay();

  BOOST_DESCRIBE_CLASS(AnimationMotor, (),
                       (_moveParameter, _triggerParameter, _triggerParameterGun, Attack, Gunplay),
                       (), ())
};
