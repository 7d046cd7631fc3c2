/*
 * Start decides from the purchases whether the pad shows, then purchase events drive the rest:
 * Reveal brings it up and Bought shrinks away what was paid on. `revealed` makes Reveal a one-time
 * step, and Apply switches objects and colliders together. The listeners capture this component,
 * so OnDestroy has to take them off the items.
 */
#include "game/goals/ChainReveal.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/QuietFeedback.h"
#include "game/goals/GoalSource.h"
#include "game/resources/PriceTag.h"
#include "game/resources/PurchasableItem.h"

namespace {
// Small enough to read as nothing, large enough to keep the scale invertible.
constexpr float kSeed = 0.01f;

// Takes the current scale as the size to grow to, so the transform must be at full size when this
// is called: a scale of 2 drops to 0.02 and eases back to 2.
void GrowIn(engine::Transform& t, float seconds) {
  const engine::Vec3 size = t.localScale();
  t.SetLocalScale(size * kSeed);
  engine::tween::Scale(t, size, seconds).SetEase(engine::Ease::OutBack);
}
}  // namespace

PurchasableItem* ChainReveal::Before() const {
  const GoalSource* source = GetComponent<GoalSource>();
  return source ? source->after.get() : nullptr;
}

void ChainReveal::Start() {
  PurchasableItem* before = Before();
  PurchasableItem* self = GetComponent<PurchasableItem>();
  // Either purchase brings the pad up: its own covers a save bought out of order.
  if (before)
    listening_.push_back({before, before->OnPurchasedEvent.AddListener([this] { Reveal(); })});
  if (self) {
    listening_.push_back({self, self->OnPurchasedEvent.AddListener([this] {
                            Reveal();
                            Bought();
                          })});
  }
  // Apply is used here instead of Reveal, so a pad that is already due appears without growing in.
  revealed = revealed || !before || before->isPurchased || (self && self->isPurchased);
  Apply(revealed);
  if (self && self->isPurchased) Bought();
}

void ChainReveal::Bought() {
  for (const auto& object : goneWhenBought) {
    engine::GameObject* o = object.get();
    if (!o || !o->activeSelf()) continue;
    if (QuietFeedback::active()) {
      o->SetActive(false);
      continue;
    }
    engine::Transform& t = o->transform();
    const engine::Vec3 size = t.localScale();
    engine::tween::Scale(t, size * kSeed, growSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([gone = object, size] {
          // The object may be destroyed while it shrinks, hence the Ref. Its full size is put back
          // once it is inactive, so showing it again does not bring up a speck.
          if (engine::GameObject* g = gone.get()) {
            g->SetActive(false);
            g->transform().SetLocalScale(size);
          }
        });
  }
}

void ChainReveal::OnDestroy() {
  for (const Listening& l : listening_)
    if (PurchasableItem* item = l.item.get()) item->OnPurchasedEvent.RemoveListener(l.id);
  listening_.clear();
}

void ChainReveal::Apply(bool shown) {
  for (const auto& object : objects)
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
  for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>())
    collider->SetEnabled(shown);
}

// Both purchases call this; the flag stops the second from restarting the growth.
void ChainReveal::Reveal() {
  if (revealed) return;
  revealed = true;
  Apply(true);
  if (QuietFeedback::active()) return;
  for (const auto& object : objects) {
    engine::GameObject* o = object.get();
    if (!o) continue;
    GrowIn(o->transform(), growSeconds);
    for (PriceTag* tag : o->GetComponentsInChildren<PriceTag>(true))
      if (engine::RectTransform* rect = tag->tag.get()) GrowIn(rect->transform(), growSeconds);
  }
}
