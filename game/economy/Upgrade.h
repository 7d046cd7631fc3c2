#pragma once
// The research shop: ten levels per row with doubling prices, saved at each
// research; each research also raises one of the four research counters.

#include <boost/describe.hpp>
#include <cstdint>
#include <tuple>
#include <vector>

#include "game/core/ReferenceManager.h"
#include "game/core/ShowOnlyAttribute.h"
#include "game/core/Singleton.h"
#include "game/economy/UpgradeModels.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class GamePreferences;
class RD_IdleData;
class RD_StatsData;
class UpgradeItem;

class Upgrade : public Singleton<Upgrade> {
 public:
  static constexpr const char* kObjectName = "Upgrade";
  static constexpr int32_t kMaxLevel = 10;

  engine::Ref<ReferenceManager> referenceManager;
  GamePreferences* gamePreferences = nullptr;
  CD_Upgrade* cd_Upgrade = nullptr;
  RD_Upgrade* rd_Upgrade = nullptr;
  RD_IdleData* data = nullptr;
  RD_StatsData* statsData = nullptr;
  engine::Ref<engine::RectTransform> ShopContainer;
  int32_t upgradeObjectsLength = 0;
  // Counted at start-up from the configuration, not set by hand.
  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"upgradeObjectsLength", ShowOnlyAttribute{}}};
  engine::Ref<engine::RectTransform> ShopContainerPink;
  std::vector<engine::Ref<engine::Button>> upgradeButtons;
  std::vector<engine::Ref<engine::Image>> statusImages;
  std::vector<engine::Ref<engine::Text>> statusTexts;
  std::vector<engine::Ref<engine::Text>> priceTexts;
  engine::Ref<UpgradeItem> currentItem;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  void Initialize();
  void GetVariables();
  void CreateUpgradePrefabs();
  void LoadUpgrades();
  void ResearchButton(int32_t buttonID);
  void UpgradeValue(UpgradeType upgradeType);
  void AddAmountToTotalUpgradeSpent(int32_t amount);

 private:
  bool HasData() const;

  BOOST_DESCRIBE_CLASS(Upgrade, (),
                       (referenceManager, gamePreferences, cd_Upgrade, rd_Upgrade, data, statsData,
                        ShopContainer, upgradeObjectsLength, ShopContainerPink, upgradeButtons,
                        statusImages, statusTexts, priceTexts, currentItem, Initialize,
                        ResearchButton, UpgradeValue, AddAmountToTotalUpgradeSpent),
                       (), ())
};
