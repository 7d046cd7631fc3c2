/*
 * Each factory builds a state object for one kind of value, hands it to the current TweenManager
 * and returns a handle. The manager drives the state through three hooks: Begin reads the start
 * value once, after the delay; Apply receives an eased fraction and writes the value; Increment
 * shifts the range before the next Incremental loop. Shared helpers check the input, so the states
 * can count on a duration of at least 0 and on callable functions.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

namespace {

// Exact at both ends, so a finished tween sits on its end value bit for bit.
template <class T>
T Mix(const T& a, const T& b, float e) {
  if (e == 0.0f) return a;
  if (e == 1.0f) return b;
  return a + (b - a) * e;
}
template <>
engine::Color Mix(const engine::Color& a, const engine::Color& b, float e) {
  if (e == 0.0f) return a;
  if (e == 1.0f) return b;
  return LerpUnclamped(a, b, e);
}

// The end of the next Incremental loop: the same change once more, so 2 to 5 is followed by 5 to
// 8.
template <class T>
T Step(const T& from, const T& to) {
  return to + (to - from);
}
template <>
engine::Color Step(const engine::Color& from, const engine::Color& to) {
  return {to.r + (to.r - from.r), to.g + (to.g - from.g), to.b + (to.b - from.b),
          to.a + (to.a - from.a)};
}

// Transform tweens also end once their object is marked for destruction, as no
// later phase of that frame runs it.
class TransformTween : public TweenState {
 public:
  TransformTween(Transform& target, float duration)
      : TweenState(duration, target.anchor()), transform_(&target) {}

 protected:
  // targetGone looks at the anchor's alive flag first, so transform_ is not followed once the
  // target is gone.
  bool TargetDestroying() const override { return transform_->gameObject().destroying(); }

  Transform* transform_;  // valid while the target's anchor is alive
};

template <class T>
class ValueTween : public TweenState {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T to, float duration,
             std::shared_ptr<Anchor> target)
      : TweenState(duration, std::move(target)),
        get_(std::move(get)),
        set_(std::move(set)),
        to_(to) {}

 protected:
  // The getter runs only here. Later changes to the value by other code are not read, and the next
  // Apply overwrites them.
  void Begin() override { from_ = get_(); }
  void Apply(float e) override { set_(Mix(from_, to_, e)); }
  void Increment() override {
    // Worked out before from_ moves; after that both ends would be equal and the step zero.
    const T next = Step(from_, to_);
    from_ = to_;
    to_ = next;
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_{};
  T to_;
};

class VectorTween : public TransformTween {
 public:
  enum class Channel { Position, LocalPosition, LocalScale };
  VectorTween(Transform& target, Channel channel, Vec3 to, float duration)
      : TransformTween(target, duration), channel_(channel), to_(to) {}

 protected:
  void Begin() override {
    from_ = channel_ == Channel::Position        ? transform_->position()
            : channel_ == Channel::LocalPosition ? transform_->localPosition()
                                                 : transform_->localScale();
  }
  void Apply(float e) override {
    const Vec3 v = Mix(from_, to_, e);
    switch (channel_) {
      case Channel::Position:
        transform_->SetPosition(v);
        break;
      case Channel::LocalPosition:
        transform_->SetLocalPosition(v);
        break;
      case Channel::LocalScale:
        transform_->SetLocalScale(v);
        break;
    }
  }
  void Increment() override {
    const Vec3 next = Step(from_, to_);
    from_ = to_;
    to_ = next;
  }

 private:
  Channel channel_;
  Vec3 from_{0.0f};
  Vec3 to_;
};

class RotationTween : public TransformTween {
 public:
  RotationTween(Transform& target, Quat to, bool world, float duration)
      : TransformTween(target, duration), to_(to), world_(world) {}

 protected:
  void Begin() override { from_ = world_ ? transform_->rotation() : transform_->localRotation(); }
  void Apply(float e) override {
    // The ends bypass the slerp, so the last update sets to_ itself and not a rounded neighbour.
    const Quat q = e == 0.0f ? from_ : e == 1.0f ? to_ : SlerpUnclamped(from_, to_, e);
    if (world_)
      transform_->SetRotation(q);
    else
      transform_->SetLocalRotation(q);
  }
  void Increment() override {
    // One loop's turn, put on top of its end: 0 to 90 degrees about an axis is followed by 90 to
    // 180. Normalizing keeps rounding from changing the quaternion's length over many loops.
    const Quat turn = to_ * glm::inverse(from_);
    from_ = to_;
    to_ = glm::normalize(turn * to_);
  }

 private:
  Quat from_{kIdentity};
  Quat to_;
  bool world_;
};

class WorldAxisAddTween : public TransformTween {
 public:
  WorldAxisAddTween(Transform& target, Vec3 delta, float duration)
      : TransformTween(target, duration), delta_(delta) {}

 protected:
  void Begin() override { base_ = transform_->rotation(); }
  // The angles are scaled before the conversion: a 270 degree turn stands at 135 for e = 0.5,
  // where a slerp the short way would stand at -45. Multiplying on the left turns about the world
  // axes, not the object's own.
  void Apply(float e) override { transform_->SetRotation(Euler(delta_ * e) * base_); }
  void Increment() override { base_ = glm::normalize(Euler(delta_) * base_); }

 private:
  Vec3 delta_;
  Quat base_{kIdentity};
};

class ShakeTween : public TransformTween {
 public:
  // There is at least one swing, even for a zero duration, so points_ has a segment to walk.
  // Vibrato 10 over 0.5 seconds gives 5 swings; over 0.25 seconds, 2.5 rounds to 3.
  ShakeTween(Transform& target, float duration, Vec3 strength, int vibrato, float randomness,
             bool fadeOut)
      : TransformTween(target, duration),
        strength_(strength),
        swings_(std::max(1, static_cast<int>(std::lround(std::max(vibrato, 1) * duration)))),
        randomness_(std::clamp(randomness, 0.0f, 180.0f)),
        fadeOut_(fadeOut) {}

 protected:
  void Begin() override {
    start_ = transform_->localRotation();
    // Offsets in degrees: the rest pose, then one per swing.
    points_.assign(1, vec3::zero);
    Random& random = Random::Global();
    Vec3 direction = Normalized(random.OnUnitSphere());
    for (int i = 1; i <= swings_; ++i) {
      if (i > 1) {
        // Back the other way, turned off course by up to `randomness` degrees.
        const Vec3 axis = Normalized(glm::cross(direction, random.OnUnitSphere()));
        // The axis is at right angles to the direction, so the whole angle shows as departure from
        // straight back.
        const float turn = random.Range(-randomness_, randomness_);
        direction = -direction;
        if (axis != vec3::zero) direction = AngleAxis(turn, axis) * direction;
      }
      // With 5 swings: 1, 0.8, 0.6, 0.4, 0.2; the zero point added after the loop closes the fade.
      const float amplitude =
          fadeOut_ ? static_cast<float>(swings_ - i + 1) / static_cast<float>(swings_) : 1.0f;
      points_.push_back(strength_ * direction * amplitude);
    }
    if (fadeOut_) points_.push_back(vec3::zero);
  }
  void Apply(float e) override {
    if (e >= 1.0f && fadeOut_) {
      transform_->SetLocalRotation(start_);
      return;
    }
    // Points are evenly spaced in e, not in time, so the ease sets the pace. Fading with 5 swings
    // makes 7 points and 6 segments; e = 0.75 gives at = 4.5, halfway from the fourth swing to the
    // fifth.
    const float segments = static_cast<float>(points_.size() - 1);
    const float at = std::clamp(e, 0.0f, 1.0f) * segments;
    // At e = 1 the index would be the last point, which has no successor; the cap takes the last
    // segment at its far end.
    const size_t i = std::min(static_cast<size_t>(at), points_.size() - 2);
    const Vec3 offset =
        Mix(points_[i], points_[i + 1], std::clamp(at - static_cast<float>(i), 0.0f, 1.0f));
    transform_->SetLocalRotation(start_ * Euler(offset));
  }
  // The path has no range to shift, so Incremental loops play like Restart ones.
  void Increment() override {}

 private:
  Vec3 strength_;
  int swings_;
  float randomness_;
  bool fadeOut_;
  Quat start_{kIdentity};
  std::vector<Vec3> points_;
};

float CheckedDuration(float duration) {
  // Written as >= so that NaN, which fails the comparison, is refused along with negatives.
  if (duration >= 0.0f) return duration;
  Debug::Log("Tween duration " + std::to_string(duration) +
             " is not a number of seconds >= 0; 0 used");
  return 0.0f;
}

template <class State, class... Args>
Tween Start(Args&&... args) {
  TweenManager* tweens = TweenManager::Current();
  if (!tweens) {
    Debug::Log("A tween needs a running Runtime; it does not start");
    return {};
  }
  return tweens->Add(std::make_shared<State>(std::forward<Args>(args)...));
}

template <class T>
Tween StartValue(std::function<T()> get, std::function<void(T)> set, T to, float duration,
                 std::shared_ptr<Anchor> target) {
  // Refused here because calling an empty std::function throws bad_function_call, and the
  // manager's Update catches only MissingReference.
  if (!get || !set) {
    Debug::Log("A getter and setter tween needs both functions; it does not start");
    return {};
  }
  return Start<ValueTween<T>>(std::move(get), std::move(set), to, CheckedDuration(duration),
                              std::move(target));
}

}  // namespace

Tween Move(Transform& target, Vec3 to, float duration) {
  return Start<VectorTween>(target, VectorTween::Channel::Position, to, CheckedDuration(duration));
}

Tween LocalMove(Transform& target, Vec3 to, float duration) {
  return Start<VectorTween>(target, VectorTween::Channel::LocalPosition, to,
                            CheckedDuration(duration));
}

// The quaternion made here holds no whole turns: 360 is the same goal as 0, and 270 the same as
// -90.
Tween Rotate(Transform& target, Vec3 euler, float duration) {
  return Start<RotationTween>(target, Euler(euler), true, CheckedDuration(duration));
}

Tween LocalRotate(Transform& target, Vec3 euler, float duration) {
  return Start<RotationTween>(target, Euler(euler), false, CheckedDuration(duration));
}

Tween RotateWorldAxisAdd(Transform& target, Vec3 eulerDelta, float duration) {
  return Start<WorldAxisAddTween>(target, eulerDelta, CheckedDuration(duration));
}

Tween Scale(Transform& target, Vec3 to, float duration) {
  return Start<VectorTween>(target, VectorTween::Channel::LocalScale, to,
                            CheckedDuration(duration));
}

Tween ShakeRotation(Transform& target, float duration, Vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
  return Start<ShakeTween>(target, CheckedDuration(duration), strength, vibrato, randomness,
                           fadeOut);
}

Tween ShakeRotation(Transform& target, float duration, float strength, int vibrato,
                    float randomness, bool fadeOut) {
  return ShakeRotation(target, duration, Vec3(strength), vibrato, randomness, fadeOut);
}

// Without a target, KillAll cannot find the tween, and whatever the functions capture by reference
// must last until it ends.
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
         std::shared_ptr<Anchor> target) {
  return StartValue(std::move(get), std::move(set), to, duration, std::move(target));
}
Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration,
         std::shared_ptr<Anchor> target) {
  return StartValue(std::move(get), std::move(set), to, duration, std::move(target));
}
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration,
         std::shared_ptr<Anchor> target) {
  return StartValue(std::move(get), std::move(set), to, duration, std::move(target));
}
Tween To(std::function<engine::Color()> get, std::function<void(engine::Color)> set,
         engine::Color to, float duration, std::shared_ptr<Anchor> target) {
  return StartValue(std::move(get), std::move(set), to, duration, std::move(target));
}

// Matches the anchor itself, so tweens of child objects go on. With `complete`, each jumps to its
// end value and fires its callback, unless the object is being destroyed; it is counted either
// way.
int KillAll(const Transform& target, bool complete) {
  TweenManager* tweens = TweenManager::Current();
  return tweens ? tweens->KillTarget(target.anchor().get(), complete) : 0;
}

}  // namespace engine::tween
