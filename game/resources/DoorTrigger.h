#pragma once
// The market's door: shows the market panel from the player's entry to its exit.

#include <boost/describe.hpp>

#include "game/resources/TriggerEvents.h"

class DoorTrigger : public TriggerEvents {
 public:
  void TriggerEnter(engine::GameObject& triggeredObject) override;
  void TriggerExit(engine::GameObject& triggeredObject) override;

  BOOST_DESCRIBE_CLASS(DoorTrigger, (TriggerEvents), (), (), ())
};
