#pragma once
// Brings its object back from the sea: once it has been below `seaLevel` for
// `returnAfter` seconds it is put back where it last stood safely (above the
// sea and, with `needsGround`, on one of the `ground` layers), its body at
// rest. The pose is kept relative to the parent it had then, so an item
// carried on a back comes back to its place in the column; the first safe
// pose is where it starts.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

class SafeSpot : public engine::Component {
 public:
  float seaLevel = -0.5f;       // world height in metres; below it is in the sea
  float returnAfter = 1.0f;     // seconds of scaled time in the sea before the return
  bool needsGround = true;      // safe only when standing on the ground
  engine::LayerMask ground;     // the layers it may stand on
  float groundDistance = 0.3f;  // metres of air under it that still count as standing

  // Seconds spent below the sea so far, and how many times it was brought back.
  float timeBelow = 0.0f;
  int32_t returns = 0;

  void Start() override;
  void Update() override;

  // Puts the object back at its last safe pose now; designers' hooks may call it.
  void ReturnToSafety();

  BOOST_DESCRIBE_CLASS(SafeSpot, (),
                       (seaLevel, returnAfter, needsGround, ground, groundDistance, timeBelow,
                        returns, ReturnToSafety),
                       (), ())

 private:
  bool IsSafe(engine::Vec3 at) const;
  void Remember(engine::Vec3 at);
  // True when the pose is the one remembered, to the bit.
  bool Unmoved(engine::Vec3 at) const;

  engine::Ref<engine::Transform> parent_;  // the parent when the pose was taken
  bool hadParent_ = false;
  engine::Vec3 localPosition_{0.0f};
  engine::Quat localRotation_{engine::kIdentity};
  engine::Vec3 position_{0.0f};
  engine::Quat rotation_{engine::kIdentity};
};
