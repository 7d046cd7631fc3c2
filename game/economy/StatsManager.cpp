/*
 * Fills the statistics window with one title and value row per entry, and later rewrites single
 * values. Start sizes the container and builds the rows; the value labels are kept in statsTexts
 * so that LoadSpesificStat can reach them by index.
 */
#include "game/economy/StatsManager.h"

#include <string>

#include "engine/assets/Content.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/RD_StatsData.h"
#include "game/economy/PrefabElements.h"

void StatsManager::Start() {
  if (!statsData) return;
  statsDescriptionText->text = statsData->statsDescription;
  const auto rows = static_cast<float>(statsData->stats.size());
  // 100 units per row plus 100 spare: six entries give a height of 700.
  statsContainer->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                            rows * 100.0f + 100.0f);
  InstantiateStatsPrefabs();
}

void StatsManager::InstantiateStatsPrefabs() {
  if (!statsData) return;
  for (const RD_StatsData::StatModel& stat : statsData->stats) {
    engine::GameObject* row = engine::Instantiate(statsPrefab, &statsContainer->transform());
    PrefabElements* elements = row ? row->GetComponent<PrefabElements>() : nullptr;
    // The title and value need two text slots, so a row with fewer is passed over and the loop
    // goes on.
    if (!elements || elements->texts.size() < 2) continue;
    elements->texts[0]->text = stat.title;
    elements->texts[1]->text = std::to_string(stat.value);
    statsTexts.push_back(elements->texts[1]);
  }
}

void StatsManager::LoadSpesificStat(int32_t id) {
  if (id < 0 || static_cast<size_t>(id) >= statsTexts.size()) return;
  // The labels and the data are separate lists, so the id is checked against both.
  if (!statsData || static_cast<size_t>(id) >= statsData->stats.size()) return;
  if (engine::Text* label = statsTexts[static_cast<size_t>(id)].get()) {
    label->text = std::to_string(statsData->stats[static_cast<size_t>(id)].value);
  }
}
