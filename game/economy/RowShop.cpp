/*
 * Runs a shop window of priced, countable rows for two different shops, with the differences
 * supplied by the derived class at compile time. Start-up goes from Initialize through
 * GetVariables, CreateRows and ShowRows: saved values first, then row objects, then their labels
 * and bars. After that Update watches the money and calls RefreshRows when it changes, while Buy
 * changes one row, saves it and refreshes the rest. The per-row arrays share one index, which is
 * also the row's button number and the suffix of its preference keys.
 */
#include "game/economy/RowShop.h"

#include <algorithm>
#include <string>

#include "engine/assets/Content.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GamePreferences.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RD_StatsData.h"
#include "game/economy/Build.h"
#include "game/economy/IdleManager.h"
#include "game/economy/SavedCount.h"
#include "game/economy/ShopBar.h"
#include "game/economy/StatsManager.h"
#include "game/economy/Upgrade.h"
#include "game/economy/Variables.h"
#include "game/feedback/ActionFeedback.h"
#include "game/feedback/SFX_Controller.h"
#include "game/feedback/Vibration.h"

using engine::PlayerPrefs;

template <class Derived, class Row>
bool RowShop<Derived, Row>::HasData() const {
  // The statistics asset is left out on purpose of this test: AddSpent checks it itself, so a shop
  // can sell without it.
  return gamePreferences && data && shop().HasConfig();
}

template <class Derived, class Row>
void RowShop<Derived, Row>::Initialize() {
  if (HasData() && shop().LoadRequested()) GetVariables();
}

template <class Derived, class Row>
void RowShop<Derived, Row>::GetVariables() {
  if (!HasData()) return;
  // Without a container there are no rows; the count is set only once the
  // container is there, so the buttons of a shop without rows do nothing.
  const auto length = static_cast<int32_t>(shop().ItemCount());
  // 250 units per row plus 250 spare: four rows give a height of 1250.
  ShopContainer->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                           static_cast<float>(length) * 250.0f + 250.0f);
  shop().RowCount() = length;
  std::vector<int32_t>& amounts = shop().Amounts();
  std::vector<int32_t>& prices = shop().Prices();
  // Walks the amounts array rather than the items, so the price array, which may be shorter, needs
  // its own bounds test below.
  for (size_t i = 0; i < amounts.size(); ++i) {
    const std::string index = std::to_string(i);
    const std::string countKey = Derived::kKeys.count + index;
    // A count outside 0..limit would show past a full bar or sell past it.
    const std::optional<int32_t> limit = shop().Limit(i);
    amounts[i] = limit ? SavedCount::Restore(countKey, *limit) : PlayerPrefs::GetInt(countKey);
    // A sold-out row's price is the highest the row reaches.
    if (i < prices.size()) {
      prices[i] =
          SavedCount::RestorePrice(Derived::kKeys.price + index, prices[i], limit ? *limit : 0);
    }
  }
  CreateRows();
}

template <class Derived, class Row>
void RowShop<Derived, Row>::CreateRows() {
  if (!HasData()) return;
  const auto count = static_cast<size_t>(shop().RowCount());
  std::vector<engine::Ref<engine::Button>>& buttons = shop().Buttons();
  // The arrays get their full size with empty references first, so a row that fails to appear
  // leaves empty entries instead of missing indices.
  rows_.assign(count, {});
  priceTexts.assign(count, {});
  statusTexts.assign(count, {});
  statusImages.assign(count, {});
  buttons.assign(count, {});
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject* object =
        engine::Instantiate(shop().RowTemplate(), &ShopContainer->transform());
    Row* row = object ? object->GetComponent<Row>() : nullptr;
    // Stops at the first row that cannot be made; the later entries stay empty and ShowRows is not
    // reached.
    if (!row) return;
    row->btnNo = static_cast<int32_t>(i);
    rows_[i] = row;
    shop().SetUpRow(*row, i);
    priceTexts[i] = row->priceText;
    statusTexts[i] = row->statusText;
    statusImages[i] = row->statusImage;
    // A pointer to member: each shop names which field of its own row type is the buy button.
    buttons[i] = row->*Derived::kRowButton;
    object->SetName(Derived::kKeys.row + std::to_string(i));
  }
  ShowRows();
}

template <class Derived, class Row>
void RowShop<Derived, Row>::ShowRows() {
  if (!HasData()) return;
  const std::vector<int32_t>& amounts = shop().Amounts();
  const size_t count = MadeRows();
  for (size_t i = 0; i < count; ++i) {
    // The casts keep the division fractional: 3 bought of 10 fills the bar to 0.3.
    ShopBar::Show(*statusImages[i],
                  static_cast<float>(amounts[i]) / static_cast<float>(*shop().Limit(i)));
    ShowLabels(i);
  }
  RefreshRows();
  shop().RowsShown(count);
}

template <class Derived, class Row>
size_t RowShop<Derived, Row>::MadeRows() {
  // The smallest of the sizes wins: five items with only four prices give four usable rows. It
  // compares sizes only, so a reference below the result can still be empty.
  return std::min({static_cast<size_t>(shop().RowCount()), shop().ItemCount(), statusImages.size(),
                   statusTexts.size(), priceTexts.size(), shop().Amounts().size(),
                   shop().Prices().size()});
}

template <class Derived, class Row>
void RowShop<Derived, Row>::Update() {
  if (!HasData() || rows_.empty()) return;
  engine::RectTransform* container = ShopContainer.get();
  if (!container || !container->gameObject().activeInHierarchy()) return;
  // Nothing is recorded while the window is hidden, so money that changed meanwhile still differs
  // from checkedMoney_ and the first update after opening catches up.
  if (data->moneyAmountDouble != checkedMoney_) RefreshRows();
}

template <class Derived, class Row>
void RowShop<Derived, Row>::RefreshRows() {
  if (!HasData()) return;
  // Recorded before the rows are touched, so Update stays idle until the money changes again.
  checkedMoney_ = data->moneyAmountDouble;
  const std::vector<int32_t>& amounts = shop().Amounts();
  const std::vector<int32_t>& prices = shop().Prices();
  const std::vector<engine::Ref<engine::Button>>& buttons = shop().Buttons();
  const size_t count = std::min({MadeRows(), rows_.size(), buttons.size()});
  for (size_t i = 0; i < count; ++i) {
    const bool full = amounts[i] >= *shop().Limit(i);
    // The same test as a purchase: strictly more money than the price.
    if (engine::Button* button = buttons[i].get()) {
      // With 200 in hand a row priced 200 stays disabled; it opens only above 200.
      button->interactable = !full && data->moneyAmountDouble > prices[i];
    }
    Row* row = rows_[i].get();
    engine::GameObject* badge = row ? row->limitBadge.get() : nullptr;
    // Switches the badge only when its state differs, which avoids needless activation calls on
    // repeated refreshes.
    if (badge && badge->activeSelf() != full) badge->SetActive(full);
  }
}

template <class Derived, class Row>
void RowShop<Derived, Row>::ShowLabels(size_t i) {
  statusTexts[i]->text = "x" + std::to_string(shop().Amounts()[i]);
  priceTexts[i]->text = "$" + std::to_string(shop().Prices()[i]);
}

template <class Derived, class Row>
bool RowShop<Derived, Row>::Buy(int32_t buttonID) {
  if (!HasData() || buttonID < 0) return false;
  const auto i = static_cast<size_t>(buttonID);
  std::vector<int32_t>& amounts = shop().Amounts();
  std::vector<int32_t>& prices = shop().Prices();
  // A row that was never made (a missing reference ended start-up) sells nothing.
  if (i >= MadeRows() || !statusImages[i] || !statusTexts[i] || !priceTexts[i]) {
    return false;
  }
  const int32_t limit = *shop().Limit(i);
  // Tested before the money, so a full row is refused silently and CantPay is kept for rows that
  // could still be bought.
  if (amounts[i] >= limit) return false;
  if (!(data->moneyAmountDouble > prices[i])) {
    ActionFeedback::Instance()->CantPay();
    return false;
  }

  if (gamePreferences->SFX) SFX_Controller::Instance()->PlayClickSound();
  if (gamePreferences->Vibration) Vibration::Vibrate(200);
  // The payment and the statistics both use the old price, so they must come before the doubling
  // below. At count 3 of 10 and price 100, the player pays 100, then the row shows x4, $200 and a
  // bar at 0.4.
  IdleManager::Instance()->DecreaseMoney(prices[i]);
  if (gamePreferences->Stats) AddSpent(prices[i]);

  amounts[i] += 1;
  prices[i] = SavedCount::Doubled(prices[i]);
  ShowLabels(i);
  ShopBar::Flash(*statusImages[i], static_cast<float>(amounts[i]) / static_cast<float>(limit));

  const std::string index = std::to_string(i);
  // The keys must match the ones GetVariables builds, or the purchase would not be found at the
  // next start.
  PlayerPrefs::SetInt(Derived::kKeys.count + index, amounts[i]);
  PlayerPrefs::SetInt(Derived::kKeys.price + index, prices[i]);
  // The money goes in the same write: a kill after it must not keep the
  // purchase and the money both.
  Variables::StoreMoney(*data, this->scene());
  PlayerPrefs::Save();
  // Runs last so the button and badge are judged by the new count and the doubled price.
  RefreshRows();
  return true;
}

template <class Derived, class Row>
void RowShop<Derived, Row>::AddSpent(int32_t amount) {
  const int32_t entry = Derived::kKeys.statEntry;
  // A negative entry turns into a huge unsigned number here and is rejected by the same
  // comparison.
  if (!statsData || statsData->stats.size() <= static_cast<size_t>(entry)) return;
  // A total held at the 32-bit top rather than overflowing.
  auto& total = statsData->stats[static_cast<size_t>(entry)].value;
  // The sum is made in 64 bits before clamping: 2147483000 + 1000 is stored as 2147483647.
  total = static_cast<int32_t>(std::clamp<int64_t>(int64_t{total} + amount, INT32_MIN, INT32_MAX));
  StatsManager::Instance()->LoadSpesificStat(entry);
}

// The template bodies live in this source file, so other sources can link only to the shops
// instantiated here; a further shop needs its own line.
template class RowShop<Build, BuildItem>;
template class RowShop<Upgrade, UpgradeItem>;
