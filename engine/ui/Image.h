#pragma once
// A picture in a UI rectangle: a sprite tinted by `color` (no sprite: a plain
// rectangle of that colour). A Filled image shows only `fillAmount` (0..1) of
// itself: from the left (Horizontal), the bottom (Vertical) or clockwise from
// the top (Radial360).

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ImageType { Simple, Filled };
BOOST_DESCRIBE_ENUM(ImageType, Simple, Filled)
enum class FillMethod { Horizontal, Vertical, Radial360 };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial360)

class Image : public Component {
 public:
  Sprite* sprite = nullptr;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  // When on, a press on this image is taken by the UI even if no control
  // handles it (a window's backdrop keeps taps off the world).
  bool raycastTarget = false;

  // The fill the front end draws: fillAmount clamped to 0..1 (NaN reads 0).
  float shownFill() const {
    return fillAmount >= 0.0f ? (fillAmount <= 1.0f ? fillAmount : 1.0f) : 0.0f;
  }

  BOOST_DESCRIBE_CLASS(Image, (), (sprite, color, type, fillMethod, fillAmount, raycastTarget), (),
                       ())
};

}  // namespace engine
