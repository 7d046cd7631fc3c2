/*
 * Stores current over max as a clamped fraction and writes it to an image, forcing that image into
 * horizontal fill on each update.
 */
#include "engine/ui/FillBar.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

void FillBar::UpdateBar(float current, float max) {
  const float ratio = max > 0.0f ? current / max : 0.0f;
  fraction_ = std::isnan(ratio) ? 0.0f : Clamp01(ratio);
  Image* image = fill ? fill.get() : GetComponent<Image>();
  if (image) {
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillAmount = fraction_;
  }
}

}  // namespace engine
