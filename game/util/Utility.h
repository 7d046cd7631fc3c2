#pragma once
// The shared toolbox: short-scale number abbreviation, colour and range
// conversions, points along lines and Bézier arcs, and per-frame turning that
// eases a transform toward a target. The turning operations read the frame's
// scaled delta time, so they stand still at time scale 0.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

class Utility {
 public:
  enum class Axis : int32_t { X = 0, Y = 1, Z = 2 };

  // Thresholds ascending, each with its suffix ("K" for 1,000 up to "QT" for 1e18).
  static const std::map<double, std::string> abbrevations;

  // 1500 -> "1.5K", -2500 -> "-2.5K", 999 -> "999". The argument is a 32-bit
  // float, so large values show its rounding (1e12 -> "999.999995904B").
  static std::string AbbreviateNumber(float number);
  // The component-wise mean, alpha included; expects at least one colour.
  static engine::Color CombineColors(const std::vector<engine::Color>& aColors);
  // Maps a value from one range (x to y) onto another, without clamping.
  static float Remap(float OldValue, engine::Vec2 OldRange, engine::Vec2 NewRange);
  // r, g and b times 2^HDRIntensity; alpha becomes 1.
  static engine::Color ConvertHDRColor(float HDRIntensity, engine::Color color);
  // Angles above 180 become negative (181 -> -179); 180 stays.
  static float ConvertAngle(float angle);

  // smoothPoints + 1 points from the start to the end (none for a negative count).
  static std::vector<engine::Vec3> CalculateLinearCurve(engine::Vec3 StartPosition,
                                                        engine::Vec3 EndPosition,
                                                        int32_t smoothPoints);
  static std::vector<engine::Vec3> CalculateLinearCurve(engine::Vec3 StartPosition,
                                                        const engine::Transform& EndPosition,
                                                        int32_t smoothPoints);
  // A quadratic arc through (0, end.y + height, middle of the two z).
  static std::vector<engine::Vec3> CalculateBeziarCurve(engine::Vec3 StartPosition,
                                                        const engine::Transform& EndPosition,
                                                        int32_t smoothPoints,
                                                        float bazierCurveHeight);
  // A cubic arc through (0, end.y + height, start.z) and (0, end.y + height, end.z).
  static std::vector<engine::Vec3> CalculateCubicBeziarCurve(engine::Vec3 StartPosition,
                                                             const engine::Transform& EndPosition,
                                                             int32_t smoothPoints,
                                                             float bazierCurveHeight);

  // Eases the world rotation toward facing a point, with one axis of the
  // direction dropped.
  static void LookAt(engine::Transform& trans, engine::Vec3 target, float speed, Axis axis);
  static void LookAt(engine::Transform& trans, engine::Quat target, float speed);
  // Toward facing the target with `offset` (Euler degrees) applied in the look
  // frame; nothing happens when the target stands on the transform.
  static void LookAt(engine::Transform& trans, const engine::Transform& target, engine::Vec3 offset,
                     float speed, Axis axis);
  static void FollowRotation(engine::Transform& trans, const engine::Transform& target,
                             engine::Vec3 offset, float speed);
  // Spins one local axis at `speed` degrees per second, wrapped by the remainder.
  static void ObjectRotator(engine::Transform& trans, float speed, Axis axis);
  // The same, the other two angles taken from `offset`; the offset of the
  // spinning axis is added after the wrap for X and Y, not for Z.
  static void ObjectRotator(engine::Transform& trans, float speed, Axis axis, engine::Vec3 offset);
  // Puts an edge marker at the end of a fill bar along x or y.
  static void FollowAnchoredPosition(engine::RectTransform& edgeRect, float fillAmount,
                                     const engine::RectTransform& fillAmountImage, float endMargin,
                                     Axis axis);

 private:
  static engine::Vec3 CalculateLinearCurve(float t, engine::Vec3 start, engine::Vec3 end);
  static engine::Vec3 CalculateBazierCurve(float t, engine::Vec3 start, engine::Vec3 mid,
                                           engine::Vec3 end);
  static engine::Vec3 CalculateCubicCurve(float t, engine::Vec3 start, engine::Vec3 mid1,
                                          engine::Vec3 mid2, engine::Vec3 end);
};
