/*
 * Turns touches into camera moves by casting rays from screen points onto a plane through this
 * object. Update rebuilds the plane before anything else, because both ground-point helpers read
 * it, and then goes on from the first finger to the second. The pinch points are taken after the
 * pan, so they belong to the camera's new position.
 */
#include "game/camera/ScrollAndPinch.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace {

// On a miss the point is left as it was; PlanePosition relies on this to return its preset zero.
bool Hit(const engine::Camera& camera, const engine::Plane& plane, engine::Vec2 screen,
         engine::Vec3& point) {
  const engine::Ray ray = camera.ScreenPointToRay({screen, 0.0f});
  float enter = 0.0f;
  if (!plane.Raycast(ray, enter)) return false;
  point = ray.GetPoint(enter);
  return true;
}

// The cross product tells the side of the turn. From x to z about y it points along -y, so a right
// angle comes out negative.
float SignedAngle(engine::Vec3 from, engine::Vec3 to, engine::Vec3 axis) {
  const float angle = engine::Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

}  // namespace

void ScrollAndPinch::Start() {
  // A camera assigned beforehand is kept; the main camera is only the fallback.
  if (!Camera) Camera = engine::Camera::main();
}

void ScrollAndPinch::SetCenter() {
  if (engine::Camera* c = Camera.get()) c->transform().SetPosition({0, 0, 0});
}

engine::Vec3 ScrollAndPinch::PlanePositionDelta(const engine::Touch& touch) const {
  const engine::Camera* c = Camera.get();
  if (!c || touch.phase != engine::TouchPhase::Moved) return engine::Vec3(0.0f);
  engine::Vec3 before, now;
  if (!Hit(*c, Plane, touch.position - touch.deltaPosition, before) ||
      !Hit(*c, Plane, touch.position, now))
    return engine::Vec3(0.0f);
  // Previous minus current, so the delta runs against the drag: a ground point going from x 2 to x
  // 5 gives -3.
  return before - now;
}

engine::Vec3 ScrollAndPinch::PlanePosition(engine::Vec2 screenPos) const {
  engine::Vec3 point(0.0f);
  if (const engine::Camera* c = Camera.get()) Hit(*c, Plane, screenPos, point);
  return point;
}

void ScrollAndPinch::Update() {
  engine::Camera* c = Camera.get();
  const int n = engine::Input::touchCount();
  if (!c || n < 1) return;
  engine::Transform& cam = c->transform();
  Plane = engine::Plane(transform().up(), transform().position());

  // One finger: held inside the box, then panned.
  engine::Vec3 p = cam.position();
  // Each minimum must not exceed its maximum, or std::clamp is undefined. With the default zeros
  // the box is a single point.
  p.x = std::clamp(p.x, posXMin, posXMax);
  p.y = std::clamp(p.y, posYMin, posYMax);
  p.z = std::clamp(p.z, posZMin, posZMax);
  cam.SetPosition(p);
  const engine::Touch first = engine::Input::GetTouch(0);
  if (first.phase == engine::TouchPhase::Moved) cam.Translate(PlanePositionDelta(first));

  if (n < 2) return;
  const engine::Touch second = engine::Input::GetTouch(1);
  const engine::Vec3 a = PlanePosition(first.position);
  const engine::Vec3 b = PlanePosition(second.position);
  const engine::Vec3 a0 = PlanePosition(first.position - first.deltaPosition);
  const engine::Vec3 b0 = PlanePosition(second.position - second.deltaPosition);
  // Ground points that go from 4 to 8 units apart give 2, and the camera's distance to the first
  // finger's point is then halved.
  const float zoom = glm::distance(a, b) / glm::distance(a0, b0);
  // Two fingers that were on one point give no ratio: no zoom rather than a
  // camera thrown onto the ground or to nowhere.
  if (zoom != 0.0f && std::isfinite(zoom))
    cam.SetPosition(a + (cam.position() - a) * (1.0f / zoom));
  if (Rotate && b != b0) {
    const engine::Vec3 axis = Plane.normal;
    const float angle = SignedAngle(b - a, b0 - a0, axis);
    const engine::Quat turn = engine::AngleAxis(angle, axis);
    // Position and rotation take the same turn about the first finger's ground point, which
    // therefore keeps its place in the view.
    cam.SetPosition(a + turn * (cam.position() - a));
    cam.SetRotation(turn * cam.rotation());
  }
}
