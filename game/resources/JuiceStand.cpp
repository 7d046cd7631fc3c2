/*
 * Sells from the Taker on its own game object, one item per elapsed interval. The list shrinks
 * first and the count and label are derived from it, so OnSold listeners find the counter already
 * reduced.
 */
#include "game/resources/JuiceStand.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/resources/ArcadeManager.h"
#include "game/resources/Taker.h"

void JuiceStand::Start() {
  taker_ = GetComponent<Taker>();
}

void JuiceStand::Update() {
  if (!taker_ || taker_->TakedObjects.empty()) {
    waited_ = 0.0f;
    return;
  }
  waited_ += engine::Time::deltaTime();
  if (waited_ < sellSeconds) return;
  // Leftover time is dropped, so one frame sells at most one item, even if it lasted several
  // intervals.
  waited_ = 0.0f;
  // The oldest item on the counter goes first.
  engine::GameObject* item = taker_->TakedObjects.front().get();
  taker_->TakedObjects.erase(taker_->TakedObjects.begin());
  taker_->TakedObjectsCount = static_cast<int32_t>(taker_->TakedObjects.size());
  if (engine::Text* text = taker_->CounterText.get())
    text->text =
        std::to_string(taker_->TakedObjectsCount) + "/" + std::to_string(taker_->MaxTakerCount);
  if (item) engine::Destroy(item);
  if (ArcadeManager* arcade = ArcadeManager::Instance())
    arcade->IncreaseResource(coinsPerItem, paidIn);
  OnSold.Invoke();
}
