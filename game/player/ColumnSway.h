#pragma once
// The carried column's life, on the node the column's items are children of:
// it leans out of the player's turns and back from the run on a damped spring,
// and tells each item (CarriedItem) where its column stands once the stack
// grows past `columnHeight`. Only the node's own rotation changes: the items'
// places under it stay the stack's.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class ColumnSway : public engine::Component {
 public:
  float turnLean = 0.06f;       // degrees of roll per degree a second of turning
  float runLean = 2.5f;         // degrees of pitch back per metre a second of speed
  float maxLean = 14.0f;        // degrees, either way
  float stiffness = 90.0f;      // of the spring toward the lean, per second squared
  float damping = 9.0f;         // per second: a wobble or two, then still
  float bendFactor = 0.02f;     // metres an item's top bends per degree of lean
  float columnHeight = 2.1f;    // metres of one column before the next starts beside it
  float columnSpacing = 0.42f;  // metres between neighbouring columns

  // The lean now, degrees: x pitch (back is negative), z roll.
  engine::Vec2 lean() const { return {pitch_, roll_}; }
  // The column (0 the first, then right, left, further right, ...) of an item
  // resting at `height` above this node, and where that column's foot is.
  int ColumnOf(float height) const;
  engine::Vec3 ColumnFoot(int column) const;
  // Where an item's picture goes relative to its place at `height`: over to its
  // column's foot and bent with the lean, growing with its height in the column.
  engine::Vec3 VisualOffset(float height) const;

  void LateUpdate() override;

 private:
  bool seen_ = false;
  float lastYaw_ = 0.0f;
  engine::Vec3 lastPosition_{0.0f};
  float roll_ = 0.0f, rollSpeed_ = 0.0f, pitch_ = 0.0f, pitchSpeed_ = 0.0f;

  BOOST_DESCRIBE_CLASS(ColumnSway, (),
                       (turnLean, runLean, maxLean, stiffness, damping, bendFactor, columnHeight,
                        columnSpacing),
                       (), ())
};
