#pragma once
// Shortens the wait of the Drone beside it once switched on (the lighthouse's
// purchase does): the wait passes `rate` times as fast, so the drone comes that
// many times as often. Switching on is what a restored purchase replays.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

class DroneHaste : public engine::Component {
 public:
  // Before the drone reads its timer in the same frame.
  static constexpr int executionOrder = -1;

  float rate = 2.0f;
  bool on = false;

  void Update() override;
  void SwitchOn() { on = true; }

  BOOST_DESCRIBE_CLASS(DroneHaste, (), (rate, on, SwitchOn), (), ())
};
