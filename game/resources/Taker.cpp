/*
 * Fills a station from the player's stack and, as a converter, uses the items up again.
 * TriggerEnter asks the stack to give, GetResource records an arrival, and CorConverting removes
 * one item and starts itself again while items and giver room remain. TakedObjects is the source
 * of the count, so RefreshCount must follow any change to it. isConverting keeps a second chain
 * from starting.
 */
#include "game/resources/Taker.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/resources/CounterDisplay.h"
#include "game/resources/Giver.h"
#include "game/resources/ObjectTrigger.h"
#include "game/resources/PlayerCollectable.h"

void Taker::Start() {
  // With isCustomCount the configured maximum stands and may differ from the number of slots.
  if (!isCustomCount) MaxTakerCount = static_cast<int32_t>(TakerPositions.size());
  ObjectTrigger = GetComponent<::ObjectTrigger>();
  DisableCounterGUI();
}

void Taker::Update() {
  if (isTakerAndGiver && !isConverting && TakedObjectsCount > 0 && GiverHasRoom())
    StartConverting();
}

void Taker::EnableCounterGUI() {
  counterdisplay::Show(Canvas);
}

void Taker::DisableCounterGUI() {
  counterdisplay::Hide(Canvas);
}

PlayerCollectable* Taker::Stack() const {
  const ::ObjectTrigger* trigger = ObjectTrigger.get();
  engine::GameObject* player = trigger ? trigger->triggeredObject.get() : nullptr;
  return player ? player->GetComponent<PlayerCollectable>() : nullptr;
}

// The count doubles as the index of the next free slot: with 2 held, the third slot is used. Past
// the last slot, or on an unset one, the station's own position serves.
engine::Vec3 Taker::ReturnTargetTakerPosition() const {
  const auto index = static_cast<size_t>(TakedObjectsCount);
  const engine::Transform* slot =
      index < TakerPositions.size() ? TakerPositions[index].get() : nullptr;
  return slot ? slot->position() : transform().position();
}

void Taker::LogCounts() const {
  engine::Debug::Log("TakedObjectsCount: " + std::to_string(TakedObjectsCount));
  engine::Debug::Log("MaxTakerCount: " + std::to_string(MaxTakerCount));
}

void Taker::RefreshCount() {
  TakedObjectsCount = static_cast<int32_t>(TakedObjects.size());
  if (engine::Text* text = CounterText.get())
    text->text = std::to_string(TakedObjectsCount) + "/" + std::to_string(MaxTakerCount);
}

void Taker::TriggerEnter() {
  EnableCounterGUI();
  if (TakedObjectsCount >= MaxTakerCount) return;
  const engine::Vec3 target = isCustomCount ? transform().position() : ReturnTargetTakerPosition();
  // With room for 6 and 4 held, the stack is asked for 2.
  const int32_t amount = MaxTakerCount - TakedObjectsCount;
  if (PlayerCollectable* stack = Stack())
    stack->Give(this, target, amount, takerType, TakerParent.get());
}

void Taker::TriggerStay() {
  LogCounts();
  if (TakedObjectsCount >= MaxTakerCount) OnTaked.Invoke();
}

void Taker::TriggerExit() {
  if (PlayerCollectable* stack = Stack()) stack->StopGiving();
  DisableCounterGUI();
}

void Taker::GetResource(engine::GameObject& item) {
  TakedObjects.emplace_back(&item);
  RefreshCount();
  // The count already includes this item, so the first one gets slot 0. Items beyond the slots
  // stay where they are.
  const auto slotIndex = static_cast<size_t>(TakedObjectsCount - 1);
  if (slotIndex < TakerPositions.size()) {
    if (const engine::Transform* slot = TakerPositions[slotIndex].get())
      item.transform().SetPosition(slot->position());
  }
  LogCounts();
  if (TakedObjectsCount >= MaxTakerCount - 1) OnTaked.Invoke();
  if (isTakerAndGiver) StartConverting();
}

// Without a linked giver there is no room, so nothing is converted.
bool Taker::GiverHasRoom() const {
  const Giver* linked = giver.get();
  return linked && linked->CurrentGiftCount < linked->MaxGiftCount;
}

void Taker::StartConverting() {
  if (!isConverting) StartRoutine(CorConverting());
}

engine::Routine Taker::CorConverting() {
  if (TakedObjectsCount > 0 && GiverHasRoom()) {
    isConverting = true;
    co_await engine::WaitForSeconds(ConvertingSpeed);
    // The count may have changed during the wait, so it is checked again before indexing.
    if (TakedObjectsCount <= 0) {
      isConverting = false;
      co_return;
    }
    if (GiverHasRoom()) {
      // Taking the last item leaves the others matched to their slots.
      const auto newest = static_cast<size_t>(TakedObjectsCount - 1);
      engine::GameObject* item = TakedObjects[newest].get();
      TakedObjects.erase(TakedObjects.begin() + static_cast<std::ptrdiff_t>(newest));
      RefreshCount();
      if (item) {
        const engine::GameObject* into = ConverterObj.get();
        const engine::Vec3 to = into ? into->transform().position() : item->transform().position();
        // The callback holds a Ref, not a raw pointer, as the item may be destroyed before the
        // move ends.
        engine::tween::Move(item->transform(), to, 0.3f)
            .OnComplete([ref = engine::Ref<engine::GameObject>(item)] {
              if (ref) engine::Destroy(ref.get());
            });
      }
      OnConverted.Invoke();
    }
    if (TakedObjectsCount <= 0) {
      isConverting = false;
      co_return;
    }
    if (GiverHasRoom()) {
      // Started directly, because isConverting is still true and StartConverting would do nothing.
      StartRoutine(CorConverting());
      co_return;
    }
  }
  // The giver is full: clearing the flag lets Update resume the chain later.
  if (!GiverHasRoom()) isConverting = false;
}
