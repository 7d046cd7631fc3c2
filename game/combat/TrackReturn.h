#pragma once
// Puts a racing car back on the course. Off the track for `offTrackSeconds`
// (over the verge, over the side, in the sea) or on its side or roof for
// `overturnedSeconds`, it is set down at rest on the last checkpoint it passed
// (before the first one, where it started), facing the way through that
// checkpoint toward the next one. The track is the ground under `track`.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/vehicle/RaceCheckpointManager.h"

class TrackReturn : public engine::Component {
 public:
  engine::Ref<engine::RaceCheckpointManager> race;
  engine::Ref<engine::Transform> track;  // the parent of the track's pieces
  engine::LayerMask ground;              // the layers of the track and what lies beside it
  float offTrackSeconds = 1.0f;          // seconds of scaled time
  float overturnedSeconds = 2.0f;
  // Tilted further than this from upright, in degrees, it lies on its side or roof.
  float overturnedAngle = 60.0f;
  float probeDepth = 3.0f;  // metres below the car that the track is looked for

  // Seconds in the current spell off the track and overturned; returns so far.
  float offTrackTime = 0.0f;
  float overturnedTime = 0.0f;
  int32_t returns = 0;

  void Start() override;
  void FixedUpdate() override;

  bool OnTrack() const;
  // Sets the car down at its last checkpoint now; a "reset" button may call it.
  void ReturnToCheckpoint();

  BOOST_DESCRIBE_CLASS(TrackReturn, (),
                       (race, track, ground, offTrackSeconds, overturnedSeconds, overturnedAngle,
                        probeDepth, offTrackTime, overturnedTime, returns, ReturnToCheckpoint),
                       (), ())

 private:
  // Metres from the ground under `at` up to `at`, or `fallback` over nothing.
  float HeightAboveGround(const engine::Vec3& at, float fallback) const;

  engine::Ref<engine::Rigidbody> rb_;
  engine::Vec3 startPosition_{0.0f};
  engine::Quat startRotation_{engine::kIdentity};
  float rideHeight_ = 0.0f;  // the chassis above the ground at the start
};
