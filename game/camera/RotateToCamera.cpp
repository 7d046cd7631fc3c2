/*
 * Copies the other object's yaw every frame, but touches the parts only when the heading changes
 * sides.
 */
#include "game/camera/RotateToCamera.h"

void RotateToCamera::Update() {
  engine::GameObject* other = otherObject.get();
  if (!other) return;
  otherObject_y = other->transform().eulerAngles().y;
  const engine::Vec3 e = transform().eulerAngles();
  transform().SetEulerAngles({e.x, otherObject_y, e.z});
  // Mirror once as the heading crosses 180 and back once as it returns.
  const bool mirror = otherObject_y > 180.0f;
  // Negating x is a toggle, so reverse has to remember the last flip. Headings of 170, 200 and 210
  // flip once, at 200.
  if (mirror == reverse) return;
  reverse = mirror;
  for (const auto& part : partsOfObject) {
    if (engine::GameObject* p = part.get()) {
      engine::Vec3 s = p->transform().localScale();
      s.x = -s.x;
      p->transform().SetLocalScale(s);
    }
  }
}
