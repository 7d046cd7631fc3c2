#pragma once
// Designer-wired calls made once, before the object's first frame: content binds
// set-up operations that have no caller in code (showing the game's name and
// logo) without a component of its own for each.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"

namespace engine {

class StartEvents : public Component {
 public:
  EventHook onStart;

  void Start() override { onStart.Invoke(); }

 private:
  BOOST_DESCRIBE_CLASS(StartEvents, (), (onStart), (), ())
};

}  // namespace engine
