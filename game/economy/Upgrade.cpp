/*
 * Runs the research shop: it restores levels and prices, builds one row per configured item, and
 * sells levels. Start-up goes from Initialize through GetVariables and CreateUpgradePrefabs to
 * LoadUpgrades, each step relying on the arrays the one before prepared. ResearchButton then
 * handles a purchase from payment to save, and ends in UpgradeValue, which raises the counter for
 * the item's type. The upgrade data, labels and buttons share one index, also used in the
 * preference keys.
 */
#include "game/economy/Upgrade.h"

#include <algorithm>
#include <string>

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
#include "game/economy/IdleManager.h"
#include "game/economy/SavedCount.h"
#include "game/economy/ShopBar.h"
#include "game/economy/StatsManager.h"
#include "game/economy/UpgradeItem.h"
#include "game/economy/Variables.h"
#include "game/feedback/ActionFeedback.h"
#include "game/feedback/SFX_Controller.h"
#include "game/feedback/Vibration.h"

using engine::PlayerPrefs;

// The shop's data assets are checked once at each entry point; an unset one ends
// the operation there, as a missing Ref does by itself.
bool Upgrade::HasData() const {
  // The statistics asset is not required here; AddAmountToTotalUpgradeSpent tests it on its own.
  return gamePreferences && cd_Upgrade && rd_Upgrade && data;
}

void Upgrade::Initialize() {
  if (HasData() && data->loadUpgrade) GetVariables();
}

void Upgrade::GetVariables() {
  if (!HasData()) return;
  // The count is set only once the container is there (see Build::GetVariables).
  const auto length = static_cast<int32_t>(cd_Upgrade->UpgradeItemsCommon.size());
  // 250 units per row plus 250 spare, so three items give a height of 1000.
  ShopContainer->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                           static_cast<float>(length) * 250.0f + 250.0f);
  upgradeObjectsLength = length;
  for (size_t i = 0; i < rd_Upgrade->upgradeAmounts.size(); ++i) {
    const std::string index = std::to_string(i);
    rd_Upgrade->upgradeAmounts[i] = SavedCount::Restore("researchStatus" + index, kMaxLevel);
    const int32_t price = PlayerPrefs::GetInt("researchPrice" + index);
    // A missing key, 0 or 1 leaves the price already in the data asset; the index test covers a
    // price list shorter than the amounts.
    if (price > 1 && i < rd_Upgrade->upgradePrices.size()) rd_Upgrade->upgradePrices[i] = price;
  }
  CreateUpgradePrefabs();
}

void Upgrade::CreateUpgradePrefabs() {
  if (!HasData()) return;
  const auto count = static_cast<size_t>(upgradeObjectsLength);
  // Sized in full with empty references, so ResearchButton can recognise a row that was never made
  // by its empty entries.
  priceTexts.assign(count, {});
  statusTexts.assign(count, {});
  statusImages.assign(count, {});
  upgradeButtons.assign(count, {});
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject* row =
        engine::Instantiate(cd_Upgrade->ShopItemPrefab, &ShopContainer->transform());
    UpgradeItem* item = row ? row->GetComponent<UpgradeItem>() : nullptr;
    // A row that cannot be made ends the loop and skips LoadUpgrades, leaving this entry and the
    // later ones empty.
    if (!item) return;
    // Holds the row being filled; after the loop it is the last one made.
    currentItem = item;
    const UpgradeModel& model = cd_Upgrade->UpgradeItemsCommon[i];
    // The number ties the row to its place in the arrays.
    item->btnNo = static_cast<int32_t>(i);
    item->iconImage->sprite = model.ItemIcon;
    item->titleText->text = model.ItemTitle;
    item->descText->text = model.ItemDesc;
    item->actionText->text = "RESEARCH";
    priceTexts[i] = item->priceText;
    statusTexts[i] = item->statusText;
    statusImages[i] = item->statusImage;
    upgradeButtons[i] = item->upgradeButtonGUI;
    row->SetName("UpgradeButton_" + std::to_string(i));
  }
  LoadUpgrades();
}

void Upgrade::LoadUpgrades() {
  if (!HasData()) return;
  // Takes the smallest size so that no list is read past its end. The text lists need no place
  // here, since CreateUpgradePrefabs gives them the same size as statusImages.
  const size_t count =
      std::min({static_cast<size_t>(upgradeObjectsLength), statusImages.size(),
                rd_Upgrade->upgradeAmounts.size(), rd_Upgrade->upgradePrices.size()});
  for (size_t i = 0; i < count; ++i) {
    // The level is cast to float first, so the bar gets a fraction and not a whole number.
    ShopBar::Show(*statusImages[i], static_cast<float>(rd_Upgrade->upgradeAmounts[i]) / kMaxLevel);
    statusTexts[i]->text = "x" + std::to_string(rd_Upgrade->upgradeAmounts[i]);
    priceTexts[i]->text = "$" + std::to_string(rd_Upgrade->upgradePrices[i]);
  }
}

void Upgrade::ResearchButton(int32_t buttonID) {
  engine::Debug::Log("buttonID: " + std::to_string(buttonID));
  if (!HasData() || buttonID < 0 ||
      static_cast<size_t>(buttonID) >= cd_Upgrade->UpgradeItemsCommon.size()) {
    return;
  }
  const auto i = static_cast<size_t>(buttonID);
  const UpgradeType type = cd_Upgrade->UpgradeItemsCommon[i].UpgradeType;
  // Checks the sizes first and the references second, because the references can be indexed only
  // once i is known to be inside the list.
  if (i >= std::min(rd_Upgrade->upgradeAmounts.size(), rd_Upgrade->upgradePrices.size()) ||
      i >= statusImages.size() || !statusImages[i] || !statusTexts[i] || !priceTexts[i]) {
    return;
  }
  // A row at kMaxLevel is refused before the money test, so it gives no CantPay feedback.
  if (rd_Upgrade->upgradeAmounts[i] > kMaxLevel - 1) return;
  // The money must exceed the price: exactly 500 does not buy a 500 level.
  if (!(data->moneyAmountDouble > rd_Upgrade->upgradePrices[i])) {
    ActionFeedback::Instance()->CantPay();
    return;
  }

  if (gamePreferences->SFX) SFX_Controller::Instance()->PlayClickSound();
  if (gamePreferences->Vibration) Vibration::Vibrate(200);
  // Payment and statistics take the price before it is changed below; moving them down would
  // charge for the next level.
  IdleManager::Instance()->DecreaseMoney(rd_Upgrade->upgradePrices[i]);
  if (gamePreferences->Stats) AddAmountToTotalUpgradeSpent(rd_Upgrade->upgradePrices[i]);

  rd_Upgrade->upgradeAmounts[i] += 1;
  rd_Upgrade->upgradePrices[i] =
      static_cast<int32_t>(static_cast<uint32_t>(rd_Upgrade->upgradePrices[i]) * 2u);
  const int32_t level = rd_Upgrade->upgradeAmounts[i];
  statusTexts[i]->text = "x" + std::to_string(level);
  priceTexts[i]->text = "$" + std::to_string(rd_Upgrade->upgradePrices[i]);

  engine::Image& bar = *statusImages[i];
  ShopBar::Flash(bar, static_cast<float>(level) / kMaxLevel);

  // The same key prefixes and index are read back in GetVariables, so change both places together.
  PlayerPrefs::SetInt("researchStatus" + std::to_string(i), level);
  PlayerPrefs::SetInt("researchPrice" + std::to_string(i), rd_Upgrade->upgradePrices[i]);
  Variables::StoreMoney(*data);  // one write with the research (see Build::BuildButton)
  PlayerPrefs::Save();
  // Comes after all the refusals above, so a counter rises only for a level that was paid for.
  UpgradeValue(type);
}

// Adds one step per call to the counter matching the type; an item of type Default can be bought
// but changes no counter.
void Upgrade::UpgradeValue(UpgradeType upgradeType) {
  if (!data) return;
  switch (upgradeType) {
    case UpgradeType::Upgrade1:
      data->Upgrade1 += 1;
      break;
    case UpgradeType::Upgrade2:
      data->Upgrade2 += 1;
      break;
    case UpgradeType::Upgrade3:
      data->Upgrade3 += 1;
      break;
    case UpgradeType::Upgrade4:
      data->Upgrade4 += 1;
      break;
    case UpgradeType::Default:
      break;
  }
}

void Upgrade::AddAmountToTotalUpgradeSpent(int32_t amount) {
  // Entry 2 is the one used, so at least three entries must exist; otherwise the purchase goes on
  // without statistics.
  if (!statsData || statsData->stats.size() < 3) return;
  statsData->stats[2].value += amount;
  // Called after the total changes, because the label is rewritten from the stored value.
  StatsManager::Instance()->LoadSpesificStat(2);
}
