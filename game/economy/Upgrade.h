#pragma once
// The research shop: ten levels per row with doubling prices, saved at each
// research; each research also raises one of the four research counters.

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "game/core/ShowOnlyAttribute.h"
#include "game/economy/RowShop.h"
#include "game/economy/UpgradeItem.h"
#include "game/economy/UpgradeModels.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class Upgrade : public RowShop<Upgrade, UpgradeItem> {
 public:
  static constexpr const char* kObjectName = "Upgrade";
  static constexpr int32_t kMaxLevel = 10;

  CD_Upgrade* cd_Upgrade = nullptr;
  RD_Upgrade* rd_Upgrade = nullptr;
  int32_t upgradeObjectsLength = 0;
  // Counted at start-up from the configuration, not set by hand.
  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"upgradeObjectsLength", ShowOnlyAttribute{}}};
  engine::Ref<engine::RectTransform> ShopContainerPink;
  std::vector<engine::Ref<engine::Button>> upgradeButtons;
  engine::Ref<UpgradeItem> currentItem;

  void CreateUpgradePrefabs() { CreateRows(); }
  void LoadUpgrades() { ShowRows(); }
  void ResearchButton(int32_t buttonID);
  void UpgradeValue(UpgradeType upgradeType);
  void AddAmountToTotalUpgradeSpent(int32_t amount) { AddSpent(amount); }

 private:
  friend RowShop;
  static constexpr Keys kKeys{"researchStatus", "researchPrice", "UpgradeButton_", 2};
  static constexpr auto kRowButton = &UpgradeItem::upgradeButtonGUI;
  bool HasConfig() const { return cd_Upgrade && rd_Upgrade; }
  bool LoadRequested() const;
  size_t ItemCount() const { return cd_Upgrade->UpgradeItemsCommon.size(); }
  const engine::TemplateRef& RowTemplate() const { return cd_Upgrade->ShopItemPrefab; }
  std::vector<int32_t>& Amounts() { return rd_Upgrade->upgradeAmounts; }
  std::vector<int32_t>& Prices() { return rd_Upgrade->upgradePrices; }
  std::vector<engine::Ref<engine::Button>>& Buttons() { return upgradeButtons; }
  int32_t& RowCount() { return upgradeObjectsLength; }
  std::optional<int32_t> Limit(size_t) const { return kMaxLevel; }
  void SetUpRow(UpgradeItem& row, size_t i);
  // Unlike the build shop, showing the rows does not declare the game loaded.
  void RowsShown(size_t) {}

  BOOST_DESCRIBE_CLASS(Upgrade, (RowShop),
                       (cd_Upgrade, rd_Upgrade, upgradeObjectsLength, ShopContainerPink,
                        upgradeButtons, currentItem, ResearchButton, UpgradeValue,
                        AddAmountToTotalUpgradeSpent),
                       (), ())
};
