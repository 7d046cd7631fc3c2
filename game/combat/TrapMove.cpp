/*
 * Places the object by the time elapsed on the current leg, not by adding up steps; arriving swaps
 * the ends and restarts the clock.
 */
#include "game/combat/TrapMove.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void TrapMove::Start() {
  startTime = static_cast<float>(engine::Time::time());
  if (moveThisObject) objectToUse = &transform();
  if (pointA && pointB) {
    // Measured once, so the pace stays right only while the points keep their distance.
    journeyLength = glm::distance(pointA->transform().position(), pointB->transform().position());
  }
}

void TrapMove::Update() {
  engine::Transform* moved = objectToUse.get();
  if (!moved || !pointA || !pointB || journeyLength <= 0.0f) return;
  const engine::Vec3 a = pointA->transform().position();
  const engine::Vec3 b = pointB->transform().position();
  // At speed 2 over a length of 10, 2.5 seconds give 5 units covered and a fraction of 0.5.
  distCovered = (static_cast<float>(engine::Time::time()) - startTime) * moveSpeed;
  fracJourney = distCovered / journeyLength;
  const engine::Vec3 from = reverseMove ? b : a;
  const engine::Vec3 to = reverseMove ? a : b;
  // The end point itself once the run is done: a rounded interpolation could
  // miss it and the trap would never turn.
  moved->SetPosition(fracJourney >= 1.0f ? to : engine::Lerp(from, to, fracJourney));
  const engine::Vec3 at = moved->position();
  if (glm::distance(at, b) == 0.0f || glm::distance(at, a) == 0.0f) {
    const engine::Vec3 e = moved->eulerAngles();
    // reverseMove still describes the leg just finished: true means the object is back at pointA
    // and needs the heading for pointB.
    moved->SetEulerAngles({e.x, reverseMove ? 165.0f : -15.0f, e.z});
    reverseMove = !reverseMove;
    startTime = static_cast<float>(engine::Time::time());
  }
}
