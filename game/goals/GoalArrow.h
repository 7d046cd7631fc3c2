#pragma once
// Points the player at the next goal: a small arrow on the ground at the
// player's feet, turned toward it, and a marker at the screen's edge while the
// goal is off screen, its glyph turned toward the goal. Both hide when there is
// nothing to do.

#include <boost/describe.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/goals/NextGoal.h"

class GoalArrow : public engine::Component {
 public:
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::GameObject> arrow;      // a world object, not a child of the player
  engine::Ref<engine::RectTransform> marker;  // on a canvas, anchored at its lower left
  // Shows the direction on the marker: one of `markerDirections`, evenly spaced
  // counter-clockwise from pointing right (the glyphs east, north_east, north, ...).
  engine::Ref<engine::Image> markerArrow;
  std::vector<engine::Sprite*> markerDirections;
  float distance = 1.0f;     // metres from the player's centre to the arrow
  float height = 0.3f;       // metres above the player's origin, clear of the sand it stands in
  float edgeMargin = 70.0f;  // canvas units between the marker's centre and the screen's edge
  // Shown controls the marker never covers (a hidden one is ignored).
  std::vector<engine::Ref<engine::RectTransform>> keepClearOf;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // The next goal as read this frame; autoplay shares it rather than reading
  // the scene again.
  GoalBoard& board() { return board_; }

  BOOST_DESCRIBE_CLASS(GoalArrow, (),
                       (player, arrow, marker, markerArrow, markerDirections, distance, height,
                        edgeMargin, keepClearOf),
                       (), ())

 private:
  GoalBoard board_;
};
