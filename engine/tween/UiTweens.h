#pragma once
// Tweens of UI colours and fills. They belong to the control's object, so
// tween::KillAll(transform) stops them, and they end silently when the image or
// label itself is destroyed.

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Image;
class Text;

namespace tween {

Tween Color(Image& target, engine::Color to, float duration);
Tween Color(Text& target, engine::Color to, float duration);
// The alpha channel alone; the other channels are left to other tweens.
Tween Fade(Image& target, float alpha, float duration);
Tween Fade(Text& target, float alpha, float duration);
// The fill amount (0..1 is what an image shows).
Tween FillAmount(Image& target, float to, float duration);

}  // namespace tween
}  // namespace engine
