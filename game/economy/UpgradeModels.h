/*
 * Splits the shop's data in two: CD_Upgrade describes the rows on offer, and RD_Upgrade holds each
 * row's current level and price. The two are matched by row index, so reordering the items without
 * the amounts and prices would give a row another row's progress.
 */
#pragma once
// The research shop's designers' data.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateRef.h"

enum class UpgradeType : int32_t {
  Default = 0,
  Upgrade1 = 1,
  Upgrade2 = 2,
  Upgrade3 = 3,
  Upgrade4 = 4
};
BOOST_DESCRIBE_ENUM(UpgradeType, Default, Upgrade1, Upgrade2, Upgrade3, Upgrade4)

struct UpgradeModel {
  std::string ItemTitle;
  std::string ItemDesc;
  std::string ResearchType;
  float ItemPrice = 0.0f;
  engine::Sprite* ItemIcon = nullptr;
  ::UpgradeType UpgradeType = ::UpgradeType::Default;
};
BOOST_DESCRIBE_STRUCT(UpgradeModel, (),
                      (ItemTitle, ItemDesc, ResearchType, ItemPrice, ItemIcon, UpgradeType))

class CD_Upgrade : public engine::DataAsset {
 public:
  // Upgrade takes its row count from this list alone; entries in the pink list do not add to it.
  std::vector<UpgradeModel> UpgradeItemsCommon;
  std::vector<UpgradeModel> UpgradeItemsPink;
  engine::TemplateRef ShopItemPrefab;
  engine::TemplateRef ShopItemPrefabPink;
  int32_t MaxRetrievableScores = 0;
  int32_t MaxRetrievableScoresPink = 0;
  bool isGold = false;

  BOOST_DESCRIBE_CLASS(CD_Upgrade, (),
                       (UpgradeItemsCommon, UpgradeItemsPink, ShopItemPrefab, ShopItemPrefabPink,
                        MaxRetrievableScores, MaxRetrievableScoresPink, isGold),
                       (), ())
};

class RD_Upgrade : public engine::DataAsset {
 public:
  // The upper bound is Upgrade::kMaxLevel, which the shop returns as the limit of every row.
  std::vector<int32_t> upgradeAmounts;  // level per row, 0 to 10
  std::vector<int32_t> upgradePrices;   // the stored values are the starting prices

  BOOST_DESCRIBE_CLASS(RD_Upgrade, (), (upgradeAmounts, upgradePrices), (), ())
};
