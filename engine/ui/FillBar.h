#pragma once
// A horizontal bar that shows current / max, clamped to 0..1, through the fill
// of an image (its own Image when `fill` is unset). A max of 0 or less, or a
// value that is not a number, shows an empty bar.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace engine {

class FillBar : public Component {
 public:
  Ref<Image> fill;

  void UpdateBar(float current, float max);
  float fraction() const { return fraction_; }

 private:
  float fraction_ = 0.0f;

  BOOST_DESCRIBE_CLASS(FillBar, (), (fill), (), ())
};

}  // namespace engine
