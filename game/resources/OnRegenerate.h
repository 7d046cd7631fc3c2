#pragma once
// The regrowth of a harvestable's model: from nothing back to its own scale.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

class FloatVariable;

class OnRegenerate : public engine::Component {
 public:
  FloatVariable* tweenTime = nullptr;
  engine::Ease _easeType = engine::Ease::OutBack;

  void Tween();

  BOOST_DESCRIBE_CLASS(OnRegenerate, (), (tweenTime, _easeType, Tween), (), ())
};
