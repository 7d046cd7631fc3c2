/*
 * Stores a clamped fraction and writes it to an image, forcing that image into a clockwise radial
 * fill on each call.
 */
#include "engine/ui/ProgressRing.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

void ProgressRing::SetFraction(float fraction) {
  fraction_ = std::isnan(fraction) ? 0.0f : Clamp01(fraction);
  Image* image = fill ? fill.get() : GetComponent<Image>();
  if (image) {
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillAmount = fraction_;
  }
}

}  // namespace engine
