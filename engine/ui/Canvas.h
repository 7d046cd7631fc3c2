#pragma once
// The root of a UI: its controls are laid out in canvas units on a reference
// resolution (the reference phone of Screen, portrait) and scaled to the screen.
//
// Scale rule: factor = exp(lerp(ln(screenW / refW), ln(screenH / refH), match)),
// a blend in log space of the width and height ratios. match 0 follows the
// width, 1 the height; the default 0.5 keeps a layout usable on phones both
// taller and wider than the reference. The canvas covers the whole screen:
// (screenW / factor) x (screenH / factor) canvas units.

#include <boost/describe.hpp>

#include "engine/input/Screen.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{Screen::kReferenceWidth, Screen::kReferenceHeight};
  float matchWidthOrHeight = 0.5f;
  // Canvases with a higher order are drawn later and take presses first.
  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas's size in canvas units.
  Vec2 size() const;

  // Kept in the scene's live list, which the hit test reads instead of a scene search.
  void OnEnable() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(Canvas, (), (referenceResolution, matchWidthOrHeight, sortingOrder), (), ())

 private:
  // Every laid-out control asks for the factor: it is worked out again only
  // when the screen or the settings change.
  struct Inputs {
    int width = 0, height = 0;
    Vec2 reference{0.0f};
    float match = 0.0f;
    bool operator==(const Inputs&) const = default;
  };
  mutable Inputs factorOf_;
  mutable float factor_ = 0.0f;
};

}  // namespace engine
