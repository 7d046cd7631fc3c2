#pragma once
// Builds the statistics window's rows when it starts and refreshes one row on request.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/scene/TemplateRef.h"
#include "game/core/ReferenceManager.h"
#include "game/core/Singleton.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class RD_StatsData;

class StatsManager : public Singleton<StatsManager> {
 public:
  static constexpr const char* kObjectName = "StatsManager";

  engine::Ref<ReferenceManager> referenceManager;
  RD_StatsData* statsData = nullptr;
  engine::Ref<engine::RectTransform> statsContainer;
  engine::TemplateRef statsPrefab;
  engine::Ref<engine::Text> statsDescriptionText;
  std::vector<engine::Ref<engine::Text>> statsTexts;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void Start() override;
  void InstantiateStatsPrefabs();
  // A row that does not exist yet (the window has not started) is skipped, so
  // the purchase or tap that asked for the refresh goes on.
  void LoadSpesificStat(int32_t id);

  BOOST_DESCRIBE_CLASS(StatsManager, (),
                       (referenceManager, statsData, statsContainer, statsPrefab,
                        statsDescriptionText, statsTexts, InstantiateStatsPrefabs,
                        LoadSpesificStat),
                       (), ())
};
