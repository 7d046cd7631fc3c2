#pragma once
// A supply boat: once launched (its dock's purchase calls Launch; restoring the
// saved purchase launches it again) it sails from `sea` to `dock`, unloads
// `cratesPerTrip` crates onto the dock's giver and `scrapPerTrip` scrap onto the
// counter, waits `waitSeconds`, sails back out, waits again, and so on.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine
class Giver;

class Boat : public engine::Component {
 public:
  engine::Ref<engine::Transform> sea;
  engine::Ref<engine::Transform> dock;
  engine::Ref<Giver> crates;  // the dock's shelf, filled one gift per request
  int32_t cratesPerTrip = 4;
  int32_t scrapPerTrip = 5;
  float speed = 3.0f;  // metres per second
  float waitSeconds = 4.0f;
  bool launched = false;
  engine::EventHook OnUnloaded;  // each arrival at the dock

  void Launch();
  void Update() override;

  int32_t trips() const { return trips_; }

  BOOST_DESCRIBE_CLASS(Boat, (),
                       (sea, dock, crates, cratesPerTrip, scrapPerTrip, speed, waitSeconds,
                        launched, OnUnloaded, Launch),
                       (), ())

 private:
  void Unload();

  bool inbound_ = true;
  float waited_ = 0.0f;
  int32_t trips_ = 0;
};
