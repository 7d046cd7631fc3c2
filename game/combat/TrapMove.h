#pragma once
// Shuttles an object between two points at constant speed, turning it to a
// fixed heading at each end (165 degrees toward pointB, -15 on the way back).

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TrapMove : public engine::Component {
 public:
  float moveSpeed = 0.0f;  // world units per second
  engine::Ref<engine::GameObject> pointA;
  engine::Ref<engine::GameObject> pointB;
  bool reverseMove = false;
  engine::Ref<engine::Transform> objectToUse;
  bool moveThisObject = false;
  float startTime = 0.0f;  // seconds of game time
  float journeyLength = 0.0f;
  float distCovered = 0.0f;
  float fracJourney = 0.0f;

  void Start() override;
  void Update() override;

  BOOST_DESCRIBE_CLASS(TrapMove, (),
                       (moveSpeed, pointA, pointB, reverseMove, objectToUse, moveThisObject,
                        startTime, journeyLength, distCovered, fracJourney),
                       (), ())
};
