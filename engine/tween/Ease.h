#pragma once
// Easing curves: a fraction of a tween's time in 0..1 to a fraction of its change.
// Every curve maps 0 to 0 and 1 to 1 exactly; back and elastic overshoot between.
// Described, so designers name an ease in content ("OutBack").

#include <boost/describe/enum.hpp>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                    OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint,
                    InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack,
                    OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
                    InOutBounce)

// `t` is clamped to 0..1 first.
float ApplyEase(Ease ease, float t);

}  // namespace engine
