// The resource loop's cost per frame on the built-in island: a player carrying
// the most it may of each carried kind and re-stacking its column every frame,
// and fifty presses converting at once while the player empties their shelves.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Session.h"
#include "engine/scene/Scene.h"
#include "game/GameTypes.h"
#include "game/core/GameObjectVariable.h"
#include "game/core/IntVariable.h"
#include "game/resources/Giver.h"
#include "game/resources/PlayerCollectable.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/Taker.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The island past its start-up, for the length of one benchmark.
struct Island {
  explicit Island(const std::filesystem::path& prefs)
      : session(Settings(prefs), RegisterContentTypes) {
    session.Load(DRIFTWOOD_CONTENT_DIR);
    session.Open("Island");
    runtime().Run(200, kFrame);
    player = runtime().scene().Find("Player");
    stack = player->GetComponent<PlayerCollectable>();
  }
  static engine::RunSettings Settings(const std::filesystem::path& prefs) {
    engine::RunSettings settings;
    settings.prefsFile = prefs;
    settings.logEcho = false;
    return settings;
  }

  engine::Runtime& runtime() { return session.runtime(); }
  engine::Content& content() { return session.content(); }

  engine::Session session;
  engine::GameObject* player = nullptr;
  PlayerCollectable* stack = nullptr;
};

std::filesystem::path PrefsFile() {
  const auto prefs = std::filesystem::temp_directory_path() / "driftwood-bench-resources.json";
  std::filesystem::remove(prefs);
  return prefs;
}

void BM_FullColumnRestackEveryFrame(benchmark::State& state) {
  const auto prefs = PrefsFile();
  {
    Island island(prefs);
    const int most = island.stack->MaxCollectableCount->Value();
    for (ResourceType kind : {ResourceType::Type3, ResourceType::Type4}) {
      for (int i = 0; i < most; ++i)
        island.stack->Collect(island.player->transform().position(), kind);
    }
    island.runtime().Run(30, kFrame);  // every flight has landed
    for (auto _ : state) {
      island.stack->SetPositionsRight();
      island.runtime().Step(kFrame);
    }
    state.counters["carried"] = island.stack->TotalCollectedCount;
  }
  std::filesystem::remove(prefs);
}
BENCHMARK(BM_FullColumnRestackEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_FiftyPressesConverting(benchmark::State& state) {
  const auto prefs = PrefsFile();
  {
    Island island(prefs);
    engine::GameObject* pressTemplate = island.content().assets().FindTemplate("zones/Press");
    const auto* berry = island.content().assets().Get<GameObjectVariable>("Item_Berry");
    std::vector<Taker*> takers;
    std::vector<Giver*> shelves;
    std::vector<PurchasableItem*> grounds;
    for (int i = 0; i < 50; ++i) {
      engine::GameObject* press = engine::Instantiate(*pressTemplate);
      press->transform().SetPosition({100.0f + 8.0f * static_cast<float>(i % 10), 0.1f,
                                      100.0f + 8.0f * static_cast<float>(i / 10)});
      grounds.push_back(press->GetComponentInChildren<PurchasableItem>());
    }
    island.runtime().Run(2, kFrame);
    for (PurchasableItem* ground : grounds) ground->OnPurchased();
    island.runtime().Run(2, kFrame);  // the stations wake
    for (Taker* t : island.runtime().scene().FindObjectsOfType<Taker>()) takers.push_back(t);
    for (Giver* g : island.runtime().scene().FindObjectsOfType<Giver>()) {
      if (g->isGeneratingWithResource) {
        g->CurrentPlayer = island.player;
        shelves.push_back(g);
      }
    }
    int64_t juice = 0;
    for (auto _ : state) {
      // Keep every press fed and every shelf handing out, as a busy player would.
      for (Taker* t : takers) {
        if (t->TakedObjectsCount < t->MaxTakerCount) {
          engine::GameObject* item = engine::Instantiate(*berry->Value(), t->TakerParent.get());
          t->GetResource(*item);
        }
      }
      for (Giver* g : shelves) {
        if (g->CurrentGiftCount > 0) g->GiveGift();
        juice += g->CurrentGiftCount;
      }
      // The column stays at the limit: drop what was taken so collecting goes on.
      island.stack->CurrentCollectedCounts[4]->Value(0);
      island.runtime().Step(kFrame);
    }
    state.counters["stations"] = static_cast<double>(takers.size() + shelves.size());
    state.counters["juice_on_shelves"] =
        benchmark::Counter(static_cast<double>(juice), benchmark::Counter::kAvgIterations);
  }
  std::filesystem::remove(prefs);
}
BENCHMARK(BM_FiftyPressesConverting)->Unit(benchmark::kMicrosecond);

}  // namespace
