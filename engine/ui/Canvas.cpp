/*
 * Derives the canvas scale from the screen size and caches it with the inputs it came from;
 * enabling the canvas also lists it with its scene.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"

namespace engine {

float Canvas::scaleFactor() const {
  const Inputs now{Screen::width(), Screen::height(), referenceResolution, matchWidthOrHeight};
  if (factor_ > 0.0f && now == factorOf_) return factor_;
  factorOf_ = now;
  // A zero or negative reference would break the division or the logarithm.
  const float refW = referenceResolution.x > 0.0f ? referenceResolution.x : Screen::kReferenceWidth;
  const float refH =
      referenceResolution.y > 0.0f ? referenceResolution.y : Screen::kReferenceHeight;
  const float logW = std::log(static_cast<float>(Screen::width()) / refW);
  const float logH = std::log(static_cast<float>(Screen::height()) / refH);
  // Ratios 2 and 0.5 at match 0.5 give 1; a plain average would give 1.25.
  factor_ = std::exp(LerpUnclamped(logW, logH, Clamp01(matchWidthOrHeight)));
  return factor_;
}

Vec2 Canvas::size() const {
  const float f = scaleFactor();
  return {static_cast<float>(Screen::width()) / f, static_cast<float>(Screen::height()) / f};
}

void Canvas::OnEnable() {
  scene().live<Canvas>().Add(this);
}

void Canvas::OnDisable() {
  scene().live<Canvas>().Remove(this);
}

}  // namespace engine
