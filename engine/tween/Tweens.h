#pragma once
// Tween factories. Each starts a tween on the current Runtime that runs on scaled
// time with the default ease (OutQuad) and returns its handle. The start value is
// read when the tween begins (after its delay), not when it is made. Durations are
// seconds; a negative or not-a-number one is refused with a log line and taken as 0.
// A tween whose target is destroyed ends silently: no end value, no callback.

#include <functional>
#include <memory>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
struct Anchor;

namespace tween {

// World and local position.
Tween Move(Transform& target, Vec3 to, float duration);
Tween LocalMove(Transform& target, Vec3 to, float duration);
// World and local rotation to Euler angles in degrees, the shorter way round.
Tween Rotate(Transform& target, Vec3 euler, float duration);
Tween LocalRotate(Transform& target, Vec3 euler, float duration);
// Turns by `eulerDelta` degrees about the world axes on top of the rotation it
// starts from; the whole angle is turned (270 goes three quarters round). With
// Incremental loops each loop adds the angle again.
Tween RotateWorldAxisAdd(Transform& target, Vec3 eulerDelta, float duration);
// Local scale.
Tween Scale(Transform& target, Vec3 to, float duration);
// Shakes the local rotation: about `vibrato` swings per second, each up to
// `strength` degrees per axis, the direction of each swing turned up to
// `randomness` degrees (0..180) away from straight back. Fading out, the swings
// shrink to nothing and it ends exactly on the rotation it started from;
// otherwise it ends on its last swing.
Tween ShakeRotation(Transform& target, float duration, Vec3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform& target, float duration, float strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);

// Any value through a getter and a setter. With a `target` the tween ends silently
// once the target is destroyed; without one it runs to its end.
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
         std::shared_ptr<Anchor> target = {});
Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration,
         std::shared_ptr<Anchor> target = {});
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration,
         std::shared_ptr<Anchor> target = {});
Tween To(std::function<engine::Color()> get, std::function<void(engine::Color)> set,
         engine::Color to, float duration, std::shared_ptr<Anchor> target = {});

// Kills every tween of the target's object (its transform tweens and any getter
// and setter tween given its anchor); returns how many.
int KillAll(const Transform& target, bool complete = false);

}  // namespace tween
}  // namespace engine
