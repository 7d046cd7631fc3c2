/*
 * Samples the throw at fixed time steps and hands the points to the line renderer. It reads the
 * same muzzle and BlastPower that the cannon launches with, so both start alike.
 */
#include "game/combat/DrawProjection.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/combat/CannonController.h"

void DrawProjection::Start() {
  cannonController = GetComponent<CannonController>();
  lineRenderer = GetComponent<engine::LineRenderer>();
}

void DrawProjection::Update() {
  CannonController* cannon = cannonController.get();
  engine::LineRenderer* line = lineRenderer.get();
  if (!cannon || !line || !cannon->ShotPoint) return;
  points_.clear();
  const engine::Transform& muzzle = *cannon->ShotPoint;
  const engine::Vec3 p0 = muzzle.position();
  const engine::Vec3 v = muzzle.up() * cannon->BlastPower;
  const float g = engine::Physics::gravity().y;
  for (int k = 0; k < numPoints; ++k) {
    const float t = static_cast<float>(k) * timeBetweenPoints;
    // Gravity acts on y only and is negative when it pulls down: with v.y 5 and g -10, the height
    // after one second is back at the start.
    const engine::Vec3 point{p0.x + v.x * t, p0.y + v.y * t + 0.5f * g * t * t, p0.z + v.z * t};
    points_.push_back(point);
    if (engine::Physics::CheckSphere(point, kSceneryRadius, CollidableLayers)) break;
  }
  line->SetPositions(points_);
}
