/*
 * Runs an endless errand as a two-state machine, advanced once per frame. Update reads toGiver_ to
 * choose the station, WalkTo moves until it is within reach, and waited_ then paces single
 * transfers through Take or Hand. Both work on the end of carried_, so the column behaves as a
 * stack. Load joins the same loop halfway, with a filled column and toGiver_ cleared.
 */
#include "game/resources/Helper.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/IntVariable.h"
#include "game/resources/Giver.h"
#include "game/resources/PlayerCollectable.h"
#include "game/resources/Taker.h"

void Helper::Hire() {
  hired = true;
}

// Height is left out of the distance, so a station above or below still counts as reached and the
// worker keeps its own y. True comes only from a call that does not move.
bool Helper::WalkTo(engine::Vec3 target) {
  engine::Vec3 here = transform().position();
  engine::Vec3 to = target - here;
  to.y = 0.0f;
  const float distance = glm::length(to);
  if (distance <= reach) return true;
  // The cap ends the walk half a reach from the target, clearly inside the test above: at distance
  // 1.0 and reach 0.8 the step is at most 0.6, leaving 0.4.
  const float step = std::min(distance - reach * 0.5f, speed * engine::Time::deltaTime());
  const engine::Vec3 direction = to / distance;
  transform().SetPosition(here + direction * step);
  transform().LookAt(here + direction);
  return false;
}

// GiftList must not be empty; Update checks that first. An entry whose object is gone is still
// removed but adds nothing to the column.
void Helper::Take(Giver& from) {
  engine::GameObject* gift = from.GiftList.back().get();
  from.GiftList.pop_back();
  from.CurrentGiftCount = static_cast<int32_t>(from.GiftList.size());
  // As when the player takes one: a giver that had filled up starts again.
  if (from.generationCompleted) {
    from.generationCompleted = false;
    if (!from.isGeneratingWithResource) from.GiftGenerate();
  }
  if (gift) Carry(*gift);
}

void Helper::Carry(engine::GameObject& item) {
  item.transform().SetParent(column.get() ? column.get() : &transform(), false);
  item.transform().SetLocalRotation(engine::kIdentity);
  item.transform().SetLocalPosition(
      {0.0f, itemSpacing * static_cast<float>(carried_.size()), 0.0f});
  // Appended after placing, because the size before the append is the new item's slot: with a
  // spacing of 0.3 the third item sits at 0.6.
  carried_.emplace_back(&item);
}

int32_t Helper::Load(int32_t count) {
  // Not GiftPrefab: a giver on land that is still coming up has not started.
  const Giver* from = giver.get();
  const engine::Ref<engine::GameObject> gift = from ? from->ReturnGiverPrefab() : nullptr;
  const engine::GameObject* prefab = gift.get();
  if (!prefab) return carried();
  const int32_t limit = carryLimit ? carryLimit->Value() : 0;
  // Items already carried count towards both bounds: a count of 5 with a limit of 3 stops at 3.
  while (carried() < std::min(count, limit)) {
    engine::GameObject* item = engine::Instantiate(*prefab, nullptr);
    if (!item) break;
    Carry(*item);
  }
  if (!carried_.empty()) toGiver_ = false;
  return carried();
}

void Helper::Hand(Taker& to) {
  engine::GameObject* item = carried_.back().get();
  carried_.pop_back();
  if (!item) return;
  item->transform().SetParent(to.TakerParent.get(), true);
  to.GetResource(*item);
}

void Helper::Update() {
  Giver* from = giver.get();
  Taker* to = taker.get();
  if (!hired || !from || !to) return;
  // Entries whose objects were destroyed elsewhere go first, so that the counts compared below
  // cover real items.
  std::erase_if(carried_, [](const auto& item) { return !item.get(); });
  const int32_t limit = carryLimit ? carryLimit->Value() : 0;
  waited_ += engine::Time::deltaTime();
  if (toGiver_) {
    if (!WalkTo(from->transform().position())) {
      // Restarting the wait while walking makes the first transfer come a full step after arrival.
      waited_ = 0.0f;
      return;
    }
    if (carried() >= limit || (from->GiftList.empty() && carried() > 0)) {
      toGiver_ = false;  // full, or nothing more to wait for with a load on the back
      return;
    }
    if (from->GiftList.empty() || waited_ < Giver::kStepSeconds) return;
    waited_ = 0.0f;
    Take(*from);
    return;
  }
  if (!WalkTo(to->transform().position())) {
    waited_ = 0.0f;
    return;
  }
  if (carried_.empty()) {
    toGiver_ = true;
    return;
  }
  // The wait keeps growing while the taker is full, so the next item goes over as soon as there is
  // room.
  if (to->TakedObjectsCount >= to->MaxTakerCount || waited_ < PlayerCollectable::kStepSeconds)
    return;
  waited_ = 0.0f;
  Hand(*to);
}
