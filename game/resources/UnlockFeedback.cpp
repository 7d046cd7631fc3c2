#include "game/resources/UnlockFeedback.h"

#include <algorithm>
#include <utility>
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraGlide.h"
#include "game/core/GamePreferences.h"
#include "game/feedback/LabelShake.h"
#include "game/feedback/QuietFeedback.h"
#include "game/feedback/VFX_Controller.h"
#include "game/resources/ObjectTrigger.h"
#include "game/resources/PlayerCollectable.h"
#include "game/resources/PurchasableItem.h"

void UnlockFeedback::Start() {
  // Land revealed later by the goals is in the scene already, hidden.
  for (PurchasableItem* item : scene().FindObjectsOfType<PurchasableItem>(true)) {
    Watched w;
    w.item = item;
    w.purchased = item->OnPurchasedEvent.AddListener([this, item] { Unlocked(item); });
    if (auto* trigger = item->GetComponent<ObjectTrigger>())
      w.entered = trigger->TriggerEnter.AddListener([this, item] { CannotPay(item); });
    watched_.push_back(w);
  }
}

void UnlockFeedback::OnDestroy() {
  for (const Watched& w : watched_) {
    PurchasableItem* item = w.item.get();
    if (!item) continue;
    item->OnPurchasedEvent.RemoveListener(w.purchased);
    if (auto* trigger = item->GetComponent<ObjectTrigger>())
      trigger->TriggerEnter.RemoveListener(w.entered);
  }
  watched_.clear();
}

void UnlockFeedback::Unlocked(PurchasableItem* item) {
  if (QuietFeedback::active() || !item) return;
  engine::GameObject* land = item->Mesh.get();
  engine::Transform& at = land ? land->transform() : item->transform();
  if (CameraGlide* camera = glide.get()) camera->GlideTo(at.position());
  if (land) {
    // Grows in from nothing over the purchase's own punch, which it outlasts,
    // from the next frame on: what the purchase reveals starts at its full size
    // (a shaker holds the place it starts at).
    const engine::Vec3 size = land->transform().localScale();
    std::erase_if(growing_,
                  [land](const Growing& g) { return g.land.get() == &land->transform(); });
    growing_.push_back({&land->transform(), size, 0.0f});
  }
  if (!preferences || preferences->VFX) {
    VFX_Controller::Instance()->PlaySuccessVFXAt(at.position() +
                                                 engine::Vec3{0.0f, burstHeight, 0.0f});
  }
}

void UnlockFeedback::LateUpdate() {
  // After the tweens of the frame, so the growth is what shows.
  const float dt = engine::Time::deltaTime();
  std::erase_if(growing_, [this, dt](Growing& g) {
    engine::Transform* land = g.land.get();
    if (!land) return true;
    if (!std::exchange(g.started, true)) return false;
    g.age += dt;
    const float t = growSeconds > 0.0f ? std::min(g.age / growSeconds, 1.0f) : 1.0f;
    land->SetLocalScale(g.size * std::max(engine::ApplyEase(engine::Ease::OutBack, t), 0.01f));
    return t >= 1.0f;
  });
}

void UnlockFeedback::CannotPay(PurchasableItem* item) {
  if (QuietFeedback::active() || !item || item->isPurchased || item->runtimePrice <= 0) return;
  const ObjectTrigger* trigger = item->GetComponent<ObjectTrigger>();
  engine::GameObject* player = trigger ? trigger->triggeredObject.get() : nullptr;
  const PlayerCollectable* stack = player ? player->GetComponent<PlayerCollectable>() : nullptr;
  if (!stack || stack->ReturnCurrentCollectedCount(item->purchasableType) > 0) return;
  // The fail sound comes from the stack's refused payment (ActionFeedback).
  if (engine::Text* label = item->text.get()) LabelShake::On(label->gameObject());
}
