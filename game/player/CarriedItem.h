#pragma once
// On a carried item's root: moves and squashes its picture (`visual`, a child)
// while the root keeps the place the stack gives it. Under a ColumnSway the
// picture glides to its column and bends with the lean; wherever it is, it
// squashes and springs back when the root comes to rest after moving (an item
// landing on the column or on a station).

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class CarriedItem : public engine::Component {
 public:
  engine::Ref<engine::Transform> visual;
  float glide = 18.0f;       // per second: how fast the picture follows its offset
  float squash = 0.35f;      // how far the height dips on landing (0.35: to 65 %)
  float squashTime = 0.35f;  // seconds of the landing's spring

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Vec3 restScale_{1.0f};
  engine::Vec3 offset_{0.0f};
  engine::Vec3 lastPosition_{0.0f};
  bool moving_ = false;
  float landedFor_ = -1.0f;  // seconds since landing; negative: not squashing

  BOOST_DESCRIBE_CLASS(CarriedItem, (), (visual, glide, squash, squashTime), (), ())
};
