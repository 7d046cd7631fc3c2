#pragma once
// Stacks the active children that have a RectTransform from the top down, in
// sibling order: each child is anchored to the top, keeps its own height and is
// `spacing` canvas units below the previous one. With controlChildWidth the
// children span the width between the side paddings. With fitHeight the layout
// sets its own height to its content (a scroll view's content).
//
// It lays out in LateUpdate, so rows added during a frame are in place when the
// frame is drawn; Rebuild lays out at once.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

namespace engine {

class VerticalLayout : public Component {
 public:
  float spacing = 0.0f;
  float paddingLeft = 0.0f;
  float paddingRight = 0.0f;
  float paddingTop = 0.0f;
  float paddingBottom = 0.0f;
  bool controlChildWidth = true;
  bool fitHeight = false;

  void Rebuild();
  // Height of the stacked children with paddings, canvas units.
  float contentHeight() const { return contentHeight_; }

  void OnEnable() override { Rebuild(); }
  void LateUpdate() override { Rebuild(); }

 private:
  float contentHeight_ = 0.0f;

  BOOST_DESCRIBE_CLASS(VerticalLayout, (),
                       (spacing, paddingLeft, paddingRight, paddingTop, paddingBottom,
                        controlChildWidth, fitHeight),
                       (), ())
};

}  // namespace engine
