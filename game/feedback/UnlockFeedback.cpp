/*
 * Answers two events of the scene's purchasable items: a purchase, and a player entering an item's
 * trigger with nothing to pay with. Start subscribes to the items it finds and keeps the listener
 * handles in watched_, which OnDestroy uses to unsubscribe because the lambdas capture this. A
 * purchase glides the camera to the land, grows the land in and bursts the success effect above
 * it; a refused one shakes the price label and plays the fail sound. Both handlers stay idle while
 * QuietFeedback is active.
 */
#include "game/feedback/UnlockFeedback.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraGlide.h"
#include "game/core/GamePreferences.h"
#include "game/feedback/LabelShake.h"
#include "game/feedback/QuietFeedback.h"
#include "game/feedback/SFX_Controller.h"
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
    // An item destroyed earlier has taken its event along, so there is nothing to unsubscribe
    // from.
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
  // Without a mesh the item's own place serves for the camera and the burst, and the growing is
  // skipped.
  engine::Transform& at = land ? land->transform() : item->transform();
  if (CameraGlide* camera = glide.get()) camera->GlideTo(at.position());
  if (land) {
    // The purchase's own punch gives way to growing in from nothing.
    const engine::Vec3 size = land->transform().localScale();
    engine::tween::KillAll(land->transform());
    // Land of scale 2 starts at 0.02; OutBack carries it slightly past 2 before it settles there.
    land->transform().SetLocalScale(size * 0.01f);
    engine::tween::Scale(land->transform(), size, growSeconds).SetEase(engine::Ease::OutBack);
  }
  if (!preferences || preferences->VFX) {
    VFX_Controller::Instance()->PlaySuccessVFXAt(at.position() +
                                                 engine::Vec3{0.0f, burstHeight, 0.0f});
  }
}

void UnlockFeedback::CannotPay(PurchasableItem* item) {
  // An item already bought, or with no price left, has nothing to refuse.
  if (QuietFeedback::active() || !item || item->isPurchased || item->runtimePrice <= 0) return;
  const ObjectTrigger* trigger = item->GetComponent<ObjectTrigger>();
  engine::GameObject* player = trigger ? trigger->triggeredObject.get() : nullptr;
  const PlayerCollectable* stack = player ? player->GetComponent<PlayerCollectable>() : nullptr;
  // Carrying even one item of the right type counts as paying, so 1 carried against a price of 10
  // gives no shake. An entrant without a PlayerCollectable is ignored.
  if (!stack || stack->ReturnCurrentCollectedCount(item->purchasableType) > 0) return;
  if (engine::Text* label = item->text.get()) LabelShake::On(label->gameObject());
  if (!preferences || preferences->SFX) SFX_Controller::Instance()->PlayFailSound();
}
