#pragma once
// The fill bar of a build or research row: how much of the item is taken.

#include "engine/math/Math.h"

namespace engine {
class Image;
}

class ShopBar {
 public:
  static constexpr engine::Color kBuiltGreen{0.0f, 180.0f / 255.0f, 0.0f, 1.0f};
  static constexpr engine::Color kFlashGreen{0.0f, 1.0f, 0.0f, 1.0f};

  // Built green, filled to `fraction`, at once.
  static void Show(engine::Image& bar, float fraction);
  // After a purchase: flash green and the new fill at once, then back to built
  // green over 0.5 s.
  static void Flash(engine::Image& bar, float fraction);
};
