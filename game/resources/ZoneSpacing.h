#pragma once
// Checks at load that no two purchase zones lie closer than the player is wide:
// between such zones the player stands in both or neither, and walking in from
// one pays nothing at the other. One log line names each such pair.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

class ZoneSpacing : public engine::Component {
 public:
  // The player's width on the ground, metres.
  float playerWidth = 0.8f;

  void Start() override;

  BOOST_DESCRIBE_CLASS(ZoneSpacing, (), (playerWidth), (), ())
};
