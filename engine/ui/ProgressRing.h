#pragma once
// A circular progress control: a radial fill of an image (its own Image when
// `fill` is unset) showing a fraction clamped to 0..1 (NaN shows empty).

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace engine {

class ProgressRing : public Component {
 public:
  Ref<Image> fill;

  void SetFraction(float fraction);
  float fraction() const { return fraction_; }

 private:
  float fraction_ = 0.0f;

  BOOST_DESCRIBE_CLASS(ProgressRing, (), (fill, SetFraction), (), ())
};

}  // namespace engine
