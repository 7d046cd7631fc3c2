/*
 * Makes gifts after a delay and passes them to the player's stack. Start works out the capacity
 * and the grid places; GiftGenerate then starts a routine that adds one gift and, for the grid and
 * the unfed spots, starts the next until the giver is full. generationCompleted records that such
 * a chain has ended, and DelayedGiveGift uses it to start a new one once a gift has left. The
 * counted hand-out is driven by Update instead. SetCurrentPlayer must have found a player before a
 * gift can be handed over.
 */
#include "game/resources/Giver.h"

#include <cmath>
#include <string>

#include "engine/assets/Content.h"
#include "engine/log/Debug.h"
#include "engine/reflect/ReadContext.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ProgressRing.h"
#include "engine/ui/Text.h"
#include "game/core/FloatVariable.h"
#include "game/core/GameObjectVariable.h"
#include "game/core/IntVariable.h"
#include "game/core/Vector3Variable.h"
#include "game/resources/CounterDisplay.h"
#include "game/resources/GiverPrefabs_Data.h"
#include "game/resources/ObjectTrigger.h"
#include "game/resources/PlayerCollectable.h"

void Giver::CheckContent(engine::ReadContext& ctx) const {
  // Multiplied in 64 bits: 2000 × 2000 × 2000 is 8,000,000,000, which a 32-bit int cannot hold.
  // Start multiplies the same counts in 32 bits and relies on this limit.
  const int64_t gifts = int64_t{xCount} * yCount * zCount;
  if (gifts <= kMostGifts) return;
  engine::ReadContext::Scope field(ctx, "xCount");
  ctx.Fail("xCount × yCount × zCount is " + std::to_string(gifts) + ", more than the " +
           std::to_string(kMostGifts) + " gifts a giver holds");
}

void Giver::OnEnable() {
  scene().live<Giver>().Add(this);
}

void Giver::OnDisable() {
  scene().live<Giver>().Remove(this);
}

void Giver::Start() {
  GiftPrefab = ReturnGiverPrefab();
  ObjectTrigger = GetComponent<::ObjectTrigger>();
  if (giverType == ResourceType::Type2 || giverType == ResourceType::Type3) {
    // The number of placed spots replaces whatever capacity was set, so a spot index below it
    // stays inside the list.
    MaxGiftCount = static_cast<int32_t>(SpesificPositionsList.size());
  } else if (giverType == ResourceType::Type1) {
    MaxGiftCount = xCount * zCount * yCount;
    for (int32_t i = 0; i < MaxGiftCount; ++i) posList.push_back(ReturnGiftPosition2());
  }
  if (giverType == ResourceType::Type3) DisableCounterGUI();
}

engine::Ref<engine::GameObject> Giver::ReturnGiverPrefab() const {
  if (!giverPrefabs) return {};
  const auto value = static_cast<int32_t>(collectableType);
  // A kind outside 0 to 4 falls back to the template at index 1.
  const size_t k = value >= 0 && value <= 4 ? static_cast<size_t>(value) : 1;
  const GameObjectVariable* prefab =
      k < giverPrefabs->Prefabs.size() ? giverPrefabs->Prefabs[k] : nullptr;
  return prefab ? prefab->Value() : engine::Ref<engine::GameObject>{};
}

// Returns the next grid place, stepping along x and starting a new row one spacing.y higher when
// the row is full. With xCount 3 and spacing (1, 2), the places run (0, 0), (1, 0), (2, 0), (0,
// 2). Depth stays at solidZ, so zCount adds further rows upwards. It relies on the caller
// appending each result to posList, since an empty list marks the first call, which must not step.
engine::Vec3 Giver::ReturnGiftPosition2() {
  const engine::Vec3 spacing = Offset ? Offset->Value() : engine::Vec3{0.0f};
  if (!posList.empty()) ++CurrentXPos;
  engine::Vec3 result;
  if (CurrentXPos < xCount) {
    _x = spacing.x * static_cast<float>(CurrentXPos);
    result = {_x, _y, solidZ};
  } else {
    _x = 0.0f;
    CurrentXPos = 0;
    _y += spacing.y;
    result = {0.0f, _y, solidZ};
  }
  _z = solidZ;
  return result;
}

void Giver::SetCurrentPlayer() {
  // A snapshot: CurrentPlayer keeps this value until the next call, even if the trigger's object
  // changes.
  if (::ObjectTrigger* trigger = ObjectTrigger.get()) CurrentPlayer = trigger->triggeredObject;
}

int32_t Giver::HandOutCount() const {
  return giver3VariableOfPlayer ? giver3VariableOfPlayer->Value() : 0;
}

void Giver::OnPlayerResourceDataChanged(int32_t amount) {
  if (engine::Text* label = countText.get()) label->text = std::to_string(amount) + "/5";
}

void Giver::EnableCounterGUI() {
  counterdisplay::Show(Canvas);
}

void Giver::DisableCounterGUI() {
  counterdisplay::Hide(Canvas);
}

// Starts one routine per call and does nothing for the remaining giver types.
void Giver::GiftGenerate() {
  if (giverType == ResourceType::Type2 || giverType == ResourceType::Type3) {
    StartRoutine(DelayedGiftGenerateOnSpesificPositions());
  } else if (giverType == ResourceType::Type1) {
    StartRoutine(DelayedGiftGenerate());
  }
}

engine::Routine Giver::DelayedGiftGenerate() {
  co_await engine::WaitForSeconds(GenerationSpeed ? GenerationSpeed->Value() : 0.0f);
  // Another chain may have filled the grid during the wait: never place a gift
  // past the last position.
  if (Full() || GiftList.size() >= posList.size()) {
    // Marks the chain as ended, so that the next gift taken starts a new one.
    generationCompleted = true;
    co_return;
  }
  const engine::GameObject* prefab = GiftPrefab.get();
  if (!prefab) co_return;
  // The number of gifts held is also the index of the next free place, because DelayedGiveGift
  // takes gifts from the end of the list.
  const engine::Vec3 p = posList[GiftList.size()];
  engine::GameObject* gift = engine::Instantiate(*prefab, GiftParent.get());
  gift->transform().SetLocalRotation(engine::kIdentity);
  gift->transform().SetLocalPosition(p);
  GiftList.emplace_back(gift);
  RefreshCount();
  if (!Full()) {
    GiftGenerate();
  } else {
    generationCompleted = true;
  }
}

// Adds one gift at a placed spot. The counted kind uses the first spot each time and passes the
// gift on at once; the other kind fills the spots in list order and goes on until full, or stops
// after one gift when fed by a converter.
engine::Routine Giver::DelayedGiftGenerateOnSpesificPositions() {
  const bool counted = giverType == ResourceType::Type3;
  if (CurrentGiftCount >= MaxGiftCount && !counted) co_return;
  co_await engine::WaitForSeconds(kStepSeconds);
  if (!counted && Full()) {
    // A second chain (or an extra request) got here first.
    generationCompleted = true;
    co_return;
  }
  const engine::GameObject* prefab = GiftPrefab.get();
  if (!prefab || SpesificPositionsList.empty()) co_return;
  // Without counting, the Full check above keeps this index within the list of spots.
  const size_t spotIndex = counted ? 0 : GiftList.size();
  const engine::Transform* spot = SpesificPositionsList[spotIndex].get();
  if (!spot) co_return;
  engine::GameObject* gift = nullptr;
  // An animated gift appears at AnimateParent and slides to its spot in 0.5 seconds; with no
  // source it starts on the spot itself.
  if (!counted && withAnimation) {
    const engine::Transform* source = AnimateParent.get();
    gift = engine::Instantiate(*prefab, source ? source->position() : spot->position(),
                               engine::kIdentity, GiftParent.get());
    engine::tween::Move(gift->transform(), spot->position(), 0.5f);
  } else {
    gift = engine::Instantiate(*prefab, spot->position(), engine::kIdentity, GiftParent.get());
  }
  GiftList.emplace_back(gift);
  RefreshCount();
  if (counted) CollectGiftWithWait();
  if (Full() || isGeneratingWithResource) {
    generationCompleted = true;
  } else if (!counted) {
    StartRoutine(DelayedGiftGenerateOnSpesificPositions());
  }
}

bool Giver::HandOver(size_t index) {
  engine::GameObject* player = CurrentPlayer.get();
  PlayerCollectable* stack = player ? player->GetComponent<PlayerCollectable>() : nullptr;
  // Nothing has been changed yet, so without a player the gift stays in the list.
  if (!stack) return false;
  engine::GameObject* gift = GiftList[index].get();
  // The position is read before the gift is destroyed below.
  if (gift) stack->Collect(gift->transform().position(), collectableType);
  GiftList.erase(GiftList.begin() + static_cast<std::ptrdiff_t>(index));
  engine::Destroy(gift);
  return true;
}

void Giver::CollectGiftWithWait() {
  if (!GiftList.empty() && HandOver(0)) RefreshCount();
}

void Giver::GiveGift() {
  if (giverType == ResourceType::Type3) {
    EnableCounterGUI();
    engine::Debug::Log("giver3VariableOfPlayer: " + std::to_string(HandOutCount()));
    // The counted kind only sets its ring going here; Update makes the gift when the ring is full.
    if (HandOutCount() < kHandOutLimit) startGiving = true;
    return;
  }
  if (GiftList.empty()) return;
  // Drops the handles of finished hand-overs, so the list does not grow with every gift given.
  std::erase_if(pendingGives_, [](const engine::RoutineHandle& h) { return !h.running(); });
  pendingGives_.push_back(StartRoutine(DelayedGiveGift()));
}

engine::Routine Giver::DelayedGiveGift() {
  co_await engine::WaitForSeconds(kStepSeconds);
  // Checked again after the wait: several hand-overs can be pending, and an earlier one may have
  // taken the last gift.
  if (GiftList.empty()) co_return;
  if (!HandOver(GiftList.size() - 1)) co_return;
  RefreshCount();
  if (generationCompleted) {
    // Cleared before restarting, so another pending hand-over does not start a second chain. A
    // giver fed by a converter waits for its next request instead.
    generationCompleted = false;
    if (!isGeneratingWithResource) GiftGenerate();
  }
  OnCollectedResource.Invoke();
}

void Giver::StopGivingGift() {
  startGiving = false;
  // Cancels hand-overs still in their 0.25 second wait; the gifts they would have taken remain.
  for (auto& handle : pendingGives_) handle.Stop();
  pendingGives_.clear();
}

void Giver::Update() {
  if (giverType != ResourceType::Type3 || !startGiving) return;
  // Counted in hundredths so that 100 frames make exactly 1.
  currentGenerationTime = std::round(currentGenerationTime * 100.0f + 1.0f) / 100.0f;
  if (engine::ProgressRing* ring = hb.get()) ring->SetFraction(currentGenerationTime);
  // GenerationSpeed is the ring value to reach here: at 1 the ring takes 100 frames, since each
  // adds 0.01.
  if (currentGenerationTime < (GenerationSpeed ? GenerationSpeed->Value() : 0.0f)) return;
  const int32_t count = HandOutCount();
  engine::Debug::Log("giver3VariableOfPlayer: " + std::to_string(count));
  OnPlayerResourceDataChanged(count);
  // At or past the limit: a counter raised elsewhere must not keep the ring going.
  if (count >= kHandOutLimit) startGiving = false;
  currentGenerationTime = 0.0f;
  GiftGenerate();
}

void Giver::OnExit() {
  if (giverType == ResourceType::Type3) DisableCounterGUI();
  // Drops a partly filled ring, so the next visit starts from zero.
  currentGenerationTime = 0.0f;
  startGiving = false;
}
