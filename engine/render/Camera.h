#pragma once
// A perspective camera: vertical field of view in degrees, clip planes in world
// units, looking along its object's forward (+z) axis. The aspect ratio is the
// screen's.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  // Screen width / height.
  float aspect() const;
  // The ray from the near plane through a screen point (pixels, origin bottom
  // left; z ignored). The screen centre gives the camera's forward axis.
  Ray ScreenPointToRay(const Vec3& screenPoint) const;
  // Pixels (origin bottom left) and z = distance in front of the camera along
  // its forward axis (negative behind it).
  Vec3 WorldToScreenPoint(const Vec3& world) const;

  // The first enabled camera on an active object tagged "MainCamera", or nullptr.
  static Camera* main();

  BOOST_DESCRIBE_CLASS(Camera, (), (fieldOfView, nearClipPlane, farClipPlane), (), ())
};

}  // namespace engine
