#pragma once
// The rectangle of a UI control, relative to its parent's rectangle (the
// nearest ancestor with a RectTransform; the root canvas covers the screen).
//
// The anchors are fractions of the parent's rectangle; the anchor rectangle plus
// sizeDelta is the control's size, and the pivot (a fraction of the control)
// sits at the anchors' pivot-weighted point plus anchoredPosition, in canvas
// units. The object's Transform adds its local position (x, y, canvas units) to
// that, and its local scale (x, y) scales the control and its children about
// the pivot, so position and scale tweens move UI too.
//
// With insideSafeArea on, the parent's rectangle is first cut to the screen's
// safe area (Screen::safeInsets), so a top bar anchored to the top edge sits
// below a notch; everything else keeps the whole screen (a backdrop still
// covers it).

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};
  bool insideSafeArea = false;

  // The rectangle in its parent's canvas units (before this object's scale).
  Rect rect() const;
  // Where it is on the screen, in pixels with the origin at the bottom left.
  Rect ScreenRect() const;
  // Screen pixels per canvas unit of this control, scale included (x, y).
  Vec2 screenScale() const;
  // Sets the size along one axis in canvas units, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // The rectangle of the parent this one is laid out in (canvas units).
  Rect parentRect() const;

  // A control's rectangle in its own (unscaled) canvas units and the mapping
  // from that space to screen pixels. A hierarchy walked from its canvas down
  // lays each control out in its parent's once (LayoutIn) instead of asking
  // every ancestor again for each control.
  struct Layout {
    Rect local;
    Vec2 offset{0.0f};
    Vec2 scale{1.0f};
    Vec2 Apply(Vec2 p) const { return offset + scale * p; }
    Rect screen() const;
  };
  // What a root canvas covers: the whole screen, in its canvas units.
  static Layout CanvasLayout(const Canvas& canvas);
  // This control laid out in `parent`: the layout of the nearest ancestor with a
  // RectTransform, or of the root canvas.
  Layout LayoutIn(const Layout& parent) const;

 private:
  Layout Resolve() const;
  // The layout at `at`: of the control there, or passed on from above it.
  static Layout ResolveAt(const Transform* at);
  static Layout LayoutDown(const Transform* t, const Transform* stop, const Layout& top);
  static Rect CutToSafeArea(Rect parent, const Layout& toScreen);

  BOOST_DESCRIBE_CLASS(RectTransform, (),
                       (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, insideSafeArea),
                       (), ())
};

}  // namespace engine
