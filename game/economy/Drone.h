#pragma once
// A drone that waits, then flies from pointA toward pointB until it is collected
// or its flight timer runs out, and starts over from pointA. Collecting it leaves
// an explosion that is removed once its particles have died out.

#include <boost/describe.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Drone : public engine::Component {
 public:
  // Timer units: +0.01 per frame while waiting, -0.05 per frame while flying.
  static constexpr float kFlightStart = 25.0f;
  static constexpr float kWaitStep = 0.01f;

  engine::Ref<engine::GameObject> droneMesh;
  std::vector<engine::TemplateRef> explosionParticle;
  engine::Ref<engine::Transform> pointA;
  engine::Ref<engine::Transform> pointB;
  float speed = 0.0f;  // distance per physics step
  float rewardTime = 0.0f;
  bool move = false;

  void Update() override;
  void FixedUpdate() override;
  void Collect();

  BOOST_DESCRIBE_CLASS(Drone, (),
                       (droneMesh, explosionParticle, pointA, pointB, speed, rewardTime, move,
                        Collect),
                       (), ())
};
