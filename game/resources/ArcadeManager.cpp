/*
 * Changes the shared counters and keeps the screen in step with them. A gain runs the collect
 * effect, updates the counter, reveals labels and rewrites the texts; a spend updates the counter
 * and the texts. Counters, texts and labels are matched by index, so their lists must keep the
 * same order. Update waits for the first tap to switch the camera rig.
 */
#include "game/resources/ArcadeManager.h"

#include <exception>

#include "engine/assets/Content.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/SmoothCamera.h"
#include "game/core/IntVariable.h"
#include "game/feedback/ActionFeedback.h"
#include "game/resources/ArcadeData.h"
#include "game/resources/OnResourceCollect.h"

// Gives null for an unlinked asset or an index out of range, and a list element may itself be
// null, so callers test the result before using it.
IntVariable* ArcadeManager::Counter(int32_t index) const {
  if (!ArcadeData || index < 0 || static_cast<size_t>(index) >= ArcadeData->CurrentResources.size())
    return nullptr;
  return ArcadeData->CurrentResources[static_cast<size_t>(index)];
}

void ArcadeManager::Start() {
  for (size_t i = 0; i < ResourceImages.size(); ++i) {
    engine::Image* image = ResourceImages[i].get();
    // Images beyond the end of the sprite list keep the sprite they already have.
    if (image && i < ResourceSprites.size()) image->sprite = ResourceSprites[i];
  }
  OnUpdateResource();
}

void ArcadeManager::Update() {
  if (engine::Input::GetMouseButtonDown(0) && !onClicked) {
    PlayGameAction();
    // Set even if PlayGameAction found no rig or too few states, so the first tap is used up
    // either way.
    onClicked = true;
  }
}

void ArcadeManager::IncreaseResource(int32_t _amount, ResourceType _collectableType) {
  const int32_t k = ReturnResourceIndex(_collectableType);
  // The effect runs before the counter is looked up, so it plays even for a kind that has no
  // counter.
  if (OnResourceCollect* effect = coinsManager.get()) effect->OnCollect(_amount, k);
  IntVariable* counter = Counter(k);
  if (!counter) return;
  counter->Value(counter->Value() + _amount);
  engine::Debug::Log(std::to_string(counter->Value()));
  CheckLabels();
  OnUpdateResource();
}

void ArcadeManager::DecreaseResource(int32_t _amount, ResourceType _collectableType) {
  IntVariable* counter = Counter(ReturnResourceIndex(_collectableType));
  if (!counter) return;
  counter->Value(counter->Value() - _amount);
  OnUpdateResource();
}

void ArcadeManager::OnUpdateResource() {
  if (!ArcadeData) return;
  for (size_t i = 0; i < ArcadeData->CurrentResources.size(); ++i) {
    const IntVariable* counter = ArcadeData->CurrentResources[i];
    engine::Text* text = i < ResourceTexts.size() ? ResourceTexts[i].get() : nullptr;
    if (counter && text) text->text = std::to_string(counter->Value());
  }
}

// Labels are switched on here but not off, so a kind spent down to zero keeps its label. Kinds 0
// and 1 are left out of the loop.
void ArcadeManager::CheckLabels() {
  for (int32_t k = 2; k <= 4; ++k) {
    const IntVariable* counter = Counter(k);
    if (!counter || counter->Value() <= 0) continue;
    engine::GameObject* label =
        static_cast<size_t>(k) < ResourceLabels.size() ? ResourceLabels[k].get() : nullptr;
    if (label) label->SetActive(true);
  }
}

void ArcadeManager::OpenMarketPanel() {
  if (engine::GameObject* panel = MarketPanel.get()) panel->SetActive(true);
}

void ArcadeManager::CloseMarketPanel() {
  if (engine::GameObject* panel = MarketPanel.get()) panel->SetActive(false);
}

void ArcadeManager::SellResourceButton() {
  IntVariable* coins = Counter(0);
  IntVariable* stock = Counter(1);
  if (!coins || !stock) return;
  // A counter was found above, which already proves that ArcadeData is linked.
  if (ArcadeData->ResourceToCoinMultiply <= 0) {
    // A zero or negative rate is a content mistake; selling at it would divide by zero.
    engine::Debug::Log("ArcadeData.ResourceToCoinMultiply must be positive, not " +
                       std::to_string(ArcadeData->ResourceToCoinMultiply));
    return;
  }
  // Whole coins only: 7 units at a rate of 3 earn 2 coins, and the stock is still set to 0 below.
  const int32_t earned = stock->Value() / ArcadeData->ResourceToCoinMultiply;
  // Too little for a coin fails aloud; a tap with nothing to sell is no sale at all.
  if (earned > 0)
    ActionFeedback::Instance()->Sale();
  else if (stock->Value() > 0)
    ActionFeedback::Instance()->CantPay();
  if (OnResourceCollect* effect = coinsManager.get()) effect->OnCollect(earned, 1);
  coins->Value(coins->Value() + earned);
  stock->Value(0);
  OnUpdateResource();
}

void ArcadeManager::PlayGameAction() {
  SmoothCamera* rig = CameraController.get();
  // The second state is read by index, so the rig needs at least two.
  if (!rig || rig->cameraStates.size() < 2) return;
  rig->cameraState = rig->cameraStates[1].cameraState;
}

void ArcadeManager::loadlevel(std::string level) {
  engine::Content* content = engine::Content::Current();
  if (!content) return;
  // A failed load is logged here instead of throwing into the caller.
  try {
    content->LoadScene(level);
  } catch (const std::exception& e) {
    engine::Debug::Log(std::string("loadlevel: ") + e.what());
  }
}
