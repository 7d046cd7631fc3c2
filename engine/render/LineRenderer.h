#pragma once
// A line through a list of points (world space, or the object's local space),
// its width and colour blended from start to end. An index outside the list is
// refused with a log line.

#include <boost/describe.hpp>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class LineRenderer : public Component {
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points are at the origin; a negative count is taken as 0.
  void SetPositionCount(int count);
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::span<const Vec3> positions);
  std::span<const Vec3> positions() const { return positions_; }

 private:
  std::vector<Vec3> positions_;

  BOOST_DESCRIBE_CLASS(LineRenderer, (),
                       (startWidth, endWidth, startColor, endColor, useWorldSpace), (),
                       (positions_))
};

}  // namespace engine
