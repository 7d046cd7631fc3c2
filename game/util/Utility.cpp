/*
 * A set of stateless helpers for number texts, colours, curves, rotations and UI placement. The
 * curve functions come in two layers: one gives a single point for t, the other calls it through
 * Sample to build a list. The turning helpers compute a target rotation and pass it to EaseTo,
 * which moves part of the way per call, so they have to be called every frame to arrive. The
 * ObjectRotator pair instead adds a step to the current angle.
 */
#include "game/util/Utility.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/util/NumberFormat.h"

// The map keeps its keys in ascending order, which AbbreviateNumber relies on when it walks
// backwards from the largest unit.
const std::map<double, std::string> Utility::abbrevations{
    {1e3, "K"}, {1e6, "M"}, {1e9, "B"}, {1e12, "T"}, {1e15, "QD"}, {1e18, "QT"},
};

// Takes the largest unit not above the magnitude: 1500 gives 1.5K, -2500 gives -2.5K, and 999 has
// no unit and stays 999. Fifteen digits also show the rounding of the float itself: 5.3e9 is held
// as 5299999744 and reads 5.299999744B.
std::string Utility::AbbreviateNumber(float number) {
  const double value = number;
  for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
    if (it->first <= std::abs(value))
      return NumberFormat::General15(value / it->first) + it->second;
  }
  return NumberFormat::General7(value);
}

// Averages each channel, alpha included. The list needs at least one colour, since its size is the
// divisor.
engine::Color Utility::CombineColors(const std::vector<engine::Color>& aColors) {
  engine::Color sum{0.0f, 0.0f, 0.0f, 0.0f};
  for (const engine::Color& c : aColors) {
    sum.r += c.r;
    sum.g += c.g;
    sum.b += c.b;
    sum.a += c.a;
  }
  const float n = static_cast<float>(aColors.size());
  return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

// Maps linearly without clamping: from 0..10 to 100..200, 5 gives 5 * 100 / 10 + 100 = 150, and 12
// gives 220. The two ends of OldRange must differ, because their distance is the divisor.
float Utility::Remap(float OldValue, engine::Vec2 OldRange, engine::Vec2 NewRange) {
  return ((OldValue - OldRange.x) * (NewRange.y - NewRange.x)) / (OldRange.y - OldRange.x) +
         NewRange.x;
}

// Each unit of intensity doubles the colour, so 2 multiplies by 4 and -1 halves it. The alpha
// passed in is dropped and 1 is returned.
engine::Color Utility::ConvertHDRColor(float HDRIntensity, engine::Color color) {
  const float factor = std::pow(2.0f, HDRIntensity);
  return {color.r * factor, color.g * factor, color.b * factor, 1.0f};
}

// Brings an angle from 0..360 into -180..180: 270 becomes -90, while 180 stays. Only one turn is
// taken off, so larger angles need wrapping first.
float Utility::ConvertAngle(float angle) {
  return angle > 180.0f ? angle - 360.0f : angle;
}

engine::Vec3 Utility::CalculateLinearCurve(float t, engine::Vec3 start, engine::Vec3 end) {
  return start + t * (end - start);
}

engine::Vec3 Utility::CalculateBazierCurve(float t, engine::Vec3 start, engine::Vec3 mid,
                                           engine::Vec3 end) {
  const float u = 1.0f - t;
  // The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. The curve starts at start and
  // finishes at end, while mid only pulls it.
  return u * u * start + 2.0f * u * t * mid + t * t * end;
}

engine::Vec3 Utility::CalculateCubicCurve(float t, engine::Vec3 start, engine::Vec3 mid1,
                                          engine::Vec3 mid2, engine::Vec3 end) {
  const float u = 1.0f - t;
  // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so the two middle points together
  // carry three quarters.
  return u * u * u * start + 3.0f * u * u * t * mid1 + 3.0f * u * t * t * mid2 + t * t * t * end;
}

namespace {

// smoothPoints + 1 points of `point(t)` for t = i / smoothPoints (32-bit), i = 0..smoothPoints.
template <class F>
std::vector<engine::Vec3> Sample(int32_t smoothPoints, F point) {
  std::vector<engine::Vec3> points;
  // Both ends are included: 4 gives five points at t = 0, 0.25, 0.5, 0.75 and 1. The count should
  // be at least 1, as it is also the divisor; a negative one returns an empty list.
  for (int32_t i = 0; i <= smoothPoints; ++i)
    points.push_back(point(static_cast<float>(i) / static_cast<float>(smoothPoints)));
  return points;
}

}  // namespace

std::vector<engine::Vec3> Utility::CalculateLinearCurve(engine::Vec3 StartPosition,
                                                        engine::Vec3 EndPosition,
                                                        int32_t smoothPoints) {
  return Sample(smoothPoints,
                [&](float t) { return CalculateLinearCurve(t, StartPosition, EndPosition); });
}

// The transform variants read the end's position afresh for every point.
std::vector<engine::Vec3> Utility::CalculateLinearCurve(engine::Vec3 StartPosition,
                                                        const engine::Transform& EndPosition,
                                                        int32_t smoothPoints) {
  return Sample(smoothPoints, [&](float t) {
    return CalculateLinearCurve(t, StartPosition, EndPosition.position());
  });
}

std::vector<engine::Vec3> Utility::CalculateBeziarCurve(engine::Vec3 StartPosition,
                                                        const engine::Transform& EndPosition,
                                                        int32_t smoothPoints,
                                                        float bazierCurveHeight) {
  return Sample(smoothPoints, [&](float t) {
    const engine::Vec3 end = EndPosition.position();
    // The control point lies halfway along z, with its height measured from the end and not from
    // the start. The curve stays below it: with both ends at y = 0 and a height of 4, the middle
    // of the curve is at y = 2.
    const engine::Vec3 mid{0.0f, end.y + bazierCurveHeight, (end.z + StartPosition.z) * 0.5f};
    return CalculateBazierCurve(t, StartPosition, mid, end);
  });
}

std::vector<engine::Vec3> Utility::CalculateCubicBeziarCurve(engine::Vec3 StartPosition,
                                                             const engine::Transform& EndPosition,
                                                             int32_t smoothPoints,
                                                             float bazierCurveHeight) {
  return Sample(smoothPoints, [&](float t) {
    const engine::Vec3 end = EndPosition.position();
    // One control point takes the start's z and the other the end's, which gives a fuller arc than
    // the single one: with both ends at y = 0 and a height of 4, the middle reaches y = 3.
    const engine::Vec3 mid1{0.0f, end.y + bazierCurveHeight, StartPosition.z};
    const engine::Vec3 mid2{0.0f, end.y + bazierCurveHeight, end.z};
    return CalculateCubicCurve(t, StartPosition, mid1, mid2, end);
  });
}

namespace {

// Clearing one component keeps the look direction in the plane of the other two. Without Y, for
// example, a target at another height does not tilt the object.
engine::Vec3 DropAxis(engine::Vec3 d, Utility::Axis axis) {
  switch (axis) {
    case Utility::Axis::X:
      d.x = 0.0f;
      break;
    case Utility::Axis::Y:
      d.y = 0.0f;
      break;
    case Utility::Axis::Z:
      d.z = 0.0f;
      break;
  }
  return d;
}

void EaseTo(engine::Transform& trans, const engine::Quat& target, float speed) {
  // Covers a fraction of the remaining angle, so the turn slows as it nears the target: at speed 5
  // and a frame of 0.02 s, a tenth of what is left.
  trans.SetRotation(engine::Slerp(trans.rotation(), target, engine::Time::deltaTime() * speed));
}

}  // namespace

void Utility::LookAt(engine::Transform& trans, engine::Vec3 target, float speed, Axis axis) {
  const engine::Vec3 d = DropAxis(target - trans.position(), axis);
  EaseTo(trans, engine::LookRotation(d), speed);
}

void Utility::LookAt(engine::Transform& trans, engine::Quat target, float speed) {
  EaseTo(trans, target, speed);
}

void Utility::LookAt(engine::Transform& trans, const engine::Transform& target, engine::Vec3 offset,
                     float speed, Axis axis) {
  const engine::Vec3 d = DropAxis(target.position() - trans.position(), axis);
  // Compares the squared length, so the limit is a distance of 1e-5. Closer than that, as when the
  // target differs only along the dropped axis, there is no usable direction and the rotation is
  // left alone.
  if (glm::dot(d, d) < 1e-10f) return;
  // Multiplied on the right, the offset turns about the axes of the look rotation, not those of
  // the world.
  EaseTo(trans, engine::LookRotation(d) * engine::Euler(offset), speed);
}

void Utility::FollowRotation(engine::Transform& trans, const engine::Transform& target,
                             engine::Vec3 offset, float speed) {
  EaseTo(trans, target.rotation() * engine::Euler(offset), speed);
}

void Utility::ObjectRotator(engine::Transform& trans, float speed, Axis axis) {
  const engine::Vec3 e = trans.localEulerAngles();
  const float step = engine::Time::deltaTime() * speed;
  switch (axis) {
    case Axis::X:
      // The wrap keeps the angle within one turn: 350 plus a step of 20 gives 10. With a negative
      // speed fmod keeps the minus sign, which describes the same rotation.
      trans.SetLocalRotation(engine::Euler(std::fmod(e.x + step, 360.0f), e.y, e.z));
      break;
    case Axis::Y:
      trans.SetLocalRotation(engine::Euler(e.x, std::fmod(e.y + step, 360.0f), e.z));
      break;
    case Axis::Z:
      trans.SetLocalRotation(engine::Euler(e.x, e.y, std::fmod(e.z + step, 360.0f)));
      break;
  }
}

// Unlike the overload without an offset, this one sets the two axes that are not turning to the
// offset's values instead of keeping their current angles.
void Utility::ObjectRotator(engine::Transform& trans, float speed, Axis axis, engine::Vec3 offset) {
  const engine::Vec3 e = trans.localEulerAngles();
  const float step = engine::Time::deltaTime() * speed;
  switch (axis) {
    case Axis::X:
      trans.SetLocalRotation(
          engine::Euler(std::fmod(e.x + step, 360.0f) + offset.x, offset.y, offset.z));
      break;
    case Axis::Y:
      trans.SetLocalRotation(
          engine::Euler(offset.x, std::fmod(e.y + step, 360.0f) + offset.y, offset.z));
      break;
    case Axis::Z:
      trans.SetLocalRotation(engine::Euler(offset.x, offset.y, std::fmod(e.z + step, 360.0f)));
      break;
  }
}

void Utility::FollowAnchoredPosition(engine::RectTransform& edgeRect, float fillAmount,
                                     const engine::RectTransform& fillAmountImage, float endMargin,
                                     Axis axis) {
  // Our controls are placed by their anchored position; that is their local position.
  engine::Vec2& p = edgeRect.anchoredPosition;
  // Puts the edge at the end of the filled part, less the margin: a width of 200 filled to 0.25
  // with a margin of 10 gives x = 40. The other coordinate is kept, and Axis::Z returns with
  // nothing changed.
  if (axis == Axis::X)
    p = {fillAmountImage.rect().width * fillAmount - endMargin, p.y};
  else if (axis == Axis::Y)
    p = {p.x, fillAmountImage.rect().height * fillAmount - endMargin};
  else
    return;
  engine::Transform& t = edgeRect.transform();
  // Only the depth is reset to 0; x and y are written back as they were read.
  t.SetLocalPosition({t.localPosition().x, t.localPosition().y, 0.0f});
}
