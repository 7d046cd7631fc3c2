/*
 * Animates an item's picture apart from its root. Awake records the rest scale and starting place.
 * Each LateUpdate compares the root's place with the last one to notice a landing, then eases the
 * offset and applies the squash.
 */
#include "game/player/CarriedItem.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/player/ColumnSway.h"

void CarriedItem::Awake() {
  if (engine::Transform* v = visual.get()) restScale_ = v->localScale();
  lastPosition_ = transform().localPosition();
}

void CarriedItem::LateUpdate() {
  engine::Transform* v = visual.get();
  if (!v) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vec3 here = transform().localPosition();
  const bool moving = glm::length(here - lastPosition_) > 1e-4f;
  // Coming to rest again in mid-squash restarts the spring from zero.
  if (moving_ && !moving) landedFor_ = 0.0f;
  moving_ = moving;
  lastPosition_ = here;

  engine::Vec3 goal{0.0f};
  if (engine::Transform* parent = transform().parent()) {
    if (auto* column = parent->gameObject().GetComponent<ColumnSway>())
      goal = column->VisualOffset(here.y);
  }
  // The exponential keeps the glide alike at any frame rate: at 18 and 1/60 s, about 26 % of the
  // gap closes.
  offset_ += (goal - offset_) * (1.0f - std::exp(-glide * dt));
  v->SetLocalPosition(offset_);

  engine::Vec3 scale = restScale_;
  if (landedFor_ >= 0.0f) {
    landedFor_ += dt;
    if (landedFor_ >= squashTime) {
      landedFor_ = -1.0f;
    } else {
      // A dip that rings out: squat, overshoot a little, settle.
      const float t = landedFor_ / squashTime;
      // Near t = 0 a squash of 0.35 gives 0.65 height and 1.175 width; once the cosine turns
      // negative the item stretches instead.
      const float dip = squash * (1.0f - t) * (1.0f - t) * std::cos(t * 9.0f);
      scale *= engine::Vec3(1.0f + dip * 0.5f, 1.0f - dip, 1.0f + dip * 0.5f);
    }
  }
  v->SetLocalScale(scale);
}
