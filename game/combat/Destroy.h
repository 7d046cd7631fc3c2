#pragma once
// Removes its scene object after a delay, on request (event hooks, animation
// events); of several requests the earliest wins.

#include <boost/describe.hpp>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class Destroy : public engine::Component {
 public:
  void DestroyObj(float delay);
  engine::Routine CorDestroy(float delayValue);

  BOOST_DESCRIBE_CLASS(Destroy, (), (DestroyObj), (), ())
};
