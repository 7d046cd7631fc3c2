#pragma once
// A sideways drag inside a band of the screen turns the object about the
// vertical (a drag to the right turns it left). Phones only, a phone's browser
// included: on a desktop the mouse plays the first finger, and a drag there
// belongs to the joystick.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"
#include "game/camera/BasicCameraRotation.h"

class TouchCameraRotation : public BasicCameraRotation {
 public:
  // The finger's last screen position (z = 0).
  engine::Vec3 firstPoint{0.0f};
  // Degrees of turn per pixel of drag per second.
  float sensitivity = 2.5f;
  engine::Rect rect;
  // The band in which a drag turns the object; set before the first frame.
  engine::Rect Menu1;
  int32_t touchNo = 0;
  // Touch turning off.
  bool isMouse = false;

  void Start() override;
  void Update() override;

  // 0 inside -0.5..0.5, else the value.
  static float FilterGyroValues(float axis);
  // Android, iPhone and the browser build.
  static bool OnPhone();

  BOOST_DESCRIBE_CLASS(TouchCameraRotation, (BasicCameraRotation),
                       (firstPoint, sensitivity, touchNo, isMouse), (), ())
};
