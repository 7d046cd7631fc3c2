/*
 * Drives a row's bar through UI tweens, using zero duration for changes that must appear at once.
 */
#include "game/economy/ShopBar.h"

#include "engine/tween/UiTweens.h"

namespace tween = engine::tween;

void ShopBar::Show(engine::Image& bar, float fraction) {
  tween::Color(bar, kBuiltGreen, 0.0f);
  tween::FillAmount(bar, fraction, 0.0f);
}

void ShopBar::Flash(engine::Image& bar, float fraction) {
  tween::Color(bar, kFlashGreen, 0.0f);
  tween::FillAmount(bar, fraction, 0.0f);
  // Started last, so the fade sets out from the flash colour.
  tween::Color(bar, kBuiltGreen, 0.5f);
}
