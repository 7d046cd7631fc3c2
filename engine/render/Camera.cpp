/*
 * Converts between screen pixels and world space for a perspective camera, and finds the main
 * camera. Both conversions use the same half-angle tangent, aspect and rect, so a change to one
 * must be mirrored in the other. OnEnable and OnDisable maintain the scene's live list that main()
 * searches.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHost.h"

namespace engine {

float Camera::aspect() const {
  const float w = static_cast<float>(Screen::width()) * rect.z;
  const float h = static_cast<float>(Screen::height()) * rect.w;
  // A zero height gives 1 instead of a division by zero.
  return h > 0.0f ? w / h : 1.0f;
}

bool Camera::fullScreen() const {
  return rect.x <= 0.0f && rect.y <= 0.0f && rect.x + rect.z >= 1.0f && rect.y + rect.w >= 1.0f;
}

Ray Camera::ScreenPointToRay(const Vec3& p) const {
  const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  // Maps pixels to -1..1 across the rect: on a full rect 800 wide, p.x = 600 gives 0.5.
  const float x = 2.0f * (p.x - rect.x * sw) / (rect.z * sw) - 1.0f;
  const float y = 2.0f * (p.y - rect.y * sh) / (rect.w * sh) - 1.0f;
  const float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  // The point on the plane one unit ahead, in camera space (left-handed, +z ahead).
  const Vec3 local{x * tanHalf * aspect(), y * tanHalf, 1.0f};
  // local has z = 1, so this scaling puts the point at depth nearClipPlane in camera space.
  const Vec3 onNear = transform().TransformPoint(local * nearClipPlane);
  const Vec3 dir = transform().rotation() * local;
  return Ray(onNear, dir);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
  const float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  // Avoids dividing by a depth near zero. Points behind the camera still go through, with x and y
  // mirrored, so check the returned z.
  if (std::fabs(local.z) < 1e-6f) return {0.0f, 0.0f, local.z};
  const float x = local.x / (local.z * tanHalf * aspect());
  const float y = local.y / (local.z * tanHalf);
  const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  return {(rect.x + (x + 1.0f) * 0.5f * rect.z) * sw, (rect.y + (y + 1.0f) * 0.5f * rect.w) * sh,
          local.z};
}

void Camera::OnEnable() {
  scene().live<Camera>().Add(this);
}

void Camera::OnDisable() {
  scene().live<Camera>().Remove(this);
}

Camera* Camera::main() {
  SceneHost* host = SceneHost::Current();
  if (!host) return nullptr;
  // Asked every frame, more than once: the scene's list, not a search.
  return host->scene().live<Camera>().Find([](const Camera& c) {
    return c.gameObject().activeInHierarchy() && c.gameObject().tag() == "MainCamera";
  });
}

}  // namespace engine
