#pragma once
// A contact zone that records whether the player is standing on it.

#include <boost/describe.hpp>

#include "game/resources/CollisionEvents.h"

class PatchUnlocker : public CollisionEvents {
 public:
  bool isInside = false;

  void CollisionEnter(const engine::Collision& /*triggeredObject*/) override { isInside = true; }
  void CollisionExit(const engine::Collision& /*triggeredObject*/) override { isInside = false; }
  void CollisionStay(const engine::Collision& /*triggeredObject*/) override {}

  BOOST_DESCRIBE_CLASS(PatchUnlocker, (CollisionEvents), (isInside), (), ())
};
