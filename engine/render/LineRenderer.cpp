/*
 * Bounds-checked access to a line's points. SetPositionCount or SetPositions fixes the length;
 * SetPosition only overwrites a point within it and never grows the list.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/log/Debug.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // Points that remain keep their values; shrinking drops them from the end.
  positions_.resize(count > 0 ? static_cast<size_t>(count) : 0u, Vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
  if (index < 0 || index >= positionCount()) {
    Debug::Log("LineRenderer::SetPosition(" + std::to_string(index) +
               ") out of range: " + std::to_string(positionCount()) + " points");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Debug::Log("LineRenderer::GetPosition(" + std::to_string(index) +
               ") out of range: " + std::to_string(positionCount()) + " points");
    // Equals a real point at the origin, so only the log tells them apart.
    return Vec3(0.0f);
  }
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

}  // namespace engine
