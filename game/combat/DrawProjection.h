#pragma once
// Draws the cannon's predicted flight arc every frame, cut at the first point
// within 2 units of collidable scenery.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace engine {
class LineRenderer;
}  // namespace engine
class CannonController;

class DrawProjection : public engine::Component {
 public:
  static constexpr float kSceneryRadius = 2.0f;

  engine::Ref<CannonController> cannonController;
  engine::Ref<engine::LineRenderer> lineRenderer;
  int32_t numPoints = 50;
  float timeBetweenPoints = 0.1f;  // seconds of flight
  engine::LayerMask CollidableLayers;

  void Start() override;
  void Update() override;

  BOOST_DESCRIBE_CLASS(DrawProjection, (),
                       (cannonController, lineRenderer, numPoints, timeBetweenPoints,
                        CollidableLayers),
                       (), ())

 private:
  std::vector<engine::Vec3> points_;
};
