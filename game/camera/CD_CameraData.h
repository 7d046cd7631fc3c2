#pragma once
// Configuration of the simple follow camera.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/reflect/Asset.h"

// Type1 smooth-damps onto the goal, Type2 closes a fixed fraction per frame, the
// others leave the position alone.
enum class CameraType : int32_t { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3, Type5 = 4 };
BOOST_DESCRIBE_ENUM(CameraType, Type1, Type2, Type3, Type4, Type5)

class CD_CameraData : public engine::DataAsset {
 public:
  // Type1: smoothing time in seconds; Type2: fraction of the gap closed per frame.
  float SpeedFactor = 0.0f;
  engine::Vec3 CameraStartPosition{0.0f};
  // Euler angles in degrees.
  engine::Vec3 CameraStartRotation{0.0f};
  engine::Vec3 OffsetPosition{0.0f};
  engine::Vec3 OffsetRotationv{0.0f};
  ::CameraType CameraType = ::CameraType::Type1;
  // Turn toward the controller's LookatTarget every frame.
  bool LookatTarget = false;

  BOOST_DESCRIBE_CLASS(CD_CameraData, (),
                       (SpeedFactor, CameraStartPosition, CameraStartRotation, OffsetPosition,
                        OffsetRotationv, CameraType, LookatTarget),
                       (), ())
};
