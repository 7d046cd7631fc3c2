#pragma once
// A perspective camera: vertical field of view in degrees, clip planes in world
// units, looking along its object's forward (+z) axis. The aspect ratio is the
// screen's (of its rect).
//
// `rect` is the part of the screen it draws to (x, y, width, height as fractions,
// origin bottom left). Cameras draw in `depth` order; one whose rect does not
// cover the whole screen is an inset (the world window's preview) and is drawn
// over the UI, inside its rect.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
  int depth = 0;

  // Width / height of the camera's part of the screen.
  float aspect() const;
  // The ray from the near plane through a screen point (pixels, origin bottom
  // left; z ignored). The screen centre gives the camera's forward axis.
  Ray ScreenPointToRay(const Vec3& screenPoint) const;
  // Pixels (origin bottom left) and z = distance in front of the camera along
  // its forward axis (negative behind it).
  Vec3 WorldToScreenPoint(const Vec3& world) const;

  // The first enabled camera on an active object tagged "MainCamera", or nullptr.
  static Camera* main();
  // Covers the whole screen (not an inset).
  bool fullScreen() const;

  void OnEnable() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(Camera, (), (fieldOfView, nearClipPlane, farClipPlane, rect, depth), (), ())
};

}  // namespace engine
