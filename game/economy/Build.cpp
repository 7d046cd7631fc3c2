#include "game/economy/Build.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GamePreferences.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RD_StatsData.h"
#include "game/economy/BuildItem.h"
#include "game/economy/BuildModels.h"
#include "game/economy/IdleManager.h"
#include "game/economy/SavedCount.h"
#include "game/economy/ShopBar.h"
#include "game/economy/StatsManager.h"
#include "game/economy/Variables.h"
#include "game/feedback/ActionFeedback.h"
#include "game/feedback/SFX_Controller.h"
#include "game/feedback/Vibration.h"

using engine::PlayerPrefs;

// The shop's data assets are checked once at each entry point; an unset one ends
// the operation there, as a missing Ref does by itself.
bool Build::HasData() const {
  return gamePreferences && cd_Build && rd_Build && data;
}

void Build::Initialize() {
  if (HasData() && data->loadBuild) GetVariables();
}

void Build::GetVariables() {
  if (!HasData()) return;
  // Without a container there are no rows; the count is set only once the
  // container is there, so the buttons of a shop without rows do nothing.
  const auto length = static_cast<int32_t>(cd_Build->buildItems.size());
  ShopContainer->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                           static_cast<float>(length) * 250.0f + 250.0f);
  buildObjectsLength = length;
  for (size_t i = 0; i < rd_Build->buildAmounts.size(); ++i) {
    const std::string index = std::to_string(i);
    // A count outside 0..points would place copies past the last point or let the
    // item be bought past sold out.
    if (i < cd_Build->buildItems.size()) {
      const auto points = static_cast<int32_t>(cd_Build->buildItems[i].itemPrefab.objPoints.size());
      rd_Build->buildAmounts[i] = SavedCount::Restore("build_count" + index, points);
    } else {
      rd_Build->buildAmounts[i] = PlayerPrefs::GetInt("build_count" + index);
    }
    // A missing key reads 0; 0 and 1 are never real prices, so the start price stays.
    const int32_t price = PlayerPrefs::GetInt("build_price" + index);
    if (price > 1 && i < rd_Build->buildPrices.size()) rd_Build->buildPrices[i] = price;
  }
  CreatePrefabs();
}

void Build::CreatePrefabs() {
  if (!HasData()) return;
  const auto count = static_cast<size_t>(buildObjectsLength);
  priceTexts.assign(count, {});
  statusTexts.assign(count, {});
  statusImages.assign(count, {});
  buildButtons.assign(count, {});
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject* row =
        engine::Instantiate(cd_Build->ItemPrefab, &ShopContainer->transform());
    if (!row) return;
    BuildItem* item = row->GetComponent<BuildItem>();
    if (!item) return;
    currentItem = item;
    const BuildModel& model = cd_Build->buildItems[i];
    item->btnNo = static_cast<int32_t>(i);
    item->iconImage->sprite = model.itemSprite;
    item->titleText->text = model.itemTitle;
    item->descText->text = model.itemDesc;
    priceTexts[i] = item->priceText;
    statusTexts[i] = item->statusText;
    statusImages[i] = item->statusImage;
    buildButtons[i] = item->buildButtonGUI;
    row->SetName("BuildButton_" + std::to_string(i));
  }
  LoadIsland();
}

void Build::LoadIsland() {
  if (!HasData()) return;
  const auto count = std::min({static_cast<size_t>(buildObjectsLength), statusImages.size(),
                               rd_Build->buildAmounts.size(), rd_Build->buildPrices.size()});
  for (size_t i = 0; i < count; ++i) {
    const auto points = static_cast<float>(cd_Build->buildItems[i].itemPrefab.objPoints.size());
    ShopBar::Show(*statusImages[i], static_cast<float>(rd_Build->buildAmounts[i]) / points);
    statusTexts[i]->text = "x" + std::to_string(rd_Build->buildAmounts[i]);
    priceTexts[i]->text = "$" + std::to_string(rd_Build->buildPrices[i]);
  }
  for (size_t i = 0; i < count; ++i) {
    for (int32_t copy = 0; copy < rd_Build->buildAmounts[i]; ++copy) PlaceCopy(i, copy);
  }
  data->gameLoaded = true;
}

void Build::BuildButton(int32_t buttonID) {
  if (!HasData() || buttonID < 0 || buttonID >= buildObjectsLength) return;
  if (static_cast<size_t>(buttonID) >=
      std::min(rd_Build->buildAmounts.size(), rd_Build->buildPrices.size())) {
    return;
  }
  const auto i = static_cast<size_t>(buttonID);
  // A row that was never built (a missing reference ended start-up) buys nothing.
  if (i >= statusImages.size() || !statusImages[i] || !statusTexts[i] || !priceTexts[i]) return;
  const auto points = static_cast<int32_t>(cd_Build->buildItems[i].itemPrefab.objPoints.size());
  if (!(data->moneyAmountDouble > rd_Build->buildPrices[i])) {
    ActionFeedback::Instance()->CantPay();
    return;
  }
  if (rd_Build->buildAmounts[i] >= points) return;

  if (gamePreferences->SFX) SFX_Controller::Instance()->PlayClickSound();
  if (gamePreferences->Vibration) Vibration::Vibrate(200);
  IdleManager::Instance()->DecreaseMoney(rd_Build->buildPrices[i]);
  if (gamePreferences->Stats) AddAmountToTotalBuildSpent(rd_Build->buildPrices[i]);

  rd_Build->buildAmounts[i] += 1;
  // Prices are 32-bit; the point counts keep the last doubling in range.
  rd_Build->buildPrices[i] =
      static_cast<int32_t>(static_cast<uint32_t>(rd_Build->buildPrices[i]) * 2u);
  const int32_t count = rd_Build->buildAmounts[i];
  statusTexts[i]->text = "x" + std::to_string(count);
  priceTexts[i]->text = "$" + std::to_string(rd_Build->buildPrices[i]);

  engine::Image& bar = *statusImages[i];
  ShopBar::Flash(bar, static_cast<float>(count) / static_cast<float>(points));

  PlaceCopy(i, count - 1);
  ActionFeedback::Instance()->Building();
  PlayerPrefs::SetInt("build_count" + std::to_string(i), count);
  PlayerPrefs::SetInt("build_price" + std::to_string(i), rd_Build->buildPrices[i]);
  // The money goes in the same write: a kill after it must not keep the
  // building and the money both.
  Variables::StoreMoney(*data);
  PlayerPrefs::Save();
}

void Build::PlaceCopy(size_t item, int32_t copyIndex) {
  const ObjectsModel& model = cd_Build->buildItems[item].itemPrefab;
  if (model.objPoints.empty()) return;
  const auto point = std::min(static_cast<size_t>(copyIndex), model.objPoints.size() - 1);
  BuildObject(model.objPrefab, model.objPoints[point], nullptr, "newBuild", engine::Vec3{1.0f});
}

void Build::AddAmountToTotalBuildSpent(int32_t amount) {
  if (!statsData || statsData->stats.size() < 2) return;
  statsData->stats[1].value += amount;
  StatsManager::Instance()->LoadSpesificStat(1);
}

engine::GameObject* Build::BuildObject(const engine::TemplateRef& prefab, engine::Vec3 position,
                                       engine::Transform* parent, const std::string& name,
                                       engine::Vec3 scale) {
  engine::GameObject* clone = engine::Instantiate(prefab, position, engine::kIdentity, parent);
  if (!clone) return nullptr;
  clone->SetName(name);
  clone->transform().SetLocalScale(scale);
  return clone;
}

engine::GameObject* Build::MakePart(engine::PrimitiveType primitiveType, const std::string& name,
                                    engine::Vec3 scale, engine::Color color) {
  engine::GameObject* part = engine::CreatePrimitive(scene(), primitiveType);
  part->SetName(name);
  part->transform().SetLocalScale(scale);
  if (auto* renderer = part->GetComponent<engine::MeshRenderer>()) renderer->color = color;
  return part;
}
