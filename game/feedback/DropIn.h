#pragma once
// A bought building drops in from above and bounces to rest where it was
// placed, with a puff of dust as it lands. Its parts fall, its root stays.

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

inline constexpr float kDropHeight = 4.0f;  // metres above its place
inline constexpr float kDropSeconds = 0.7f;

void DropIn(engine::GameObject& building, float height = kDropHeight, float seconds = kDropSeconds);
