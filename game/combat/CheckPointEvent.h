#pragma once
// A race checkpoint: reports every collider passing through it to the track's
// checkpoint manager.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/vehicle/RaceCheckpointManager.h"

class CheckPointEvent : public engine::Component {
 public:
  engine::Ref<engine::RaceCheckpointManager> cpManager;

  void OnTriggerEnter(engine::Collider& other) override;

  BOOST_DESCRIBE_CLASS(CheckPointEvent, (), (cpManager), (), ())
};
