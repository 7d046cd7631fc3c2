#pragma once
// What the build and research shops share: one row per item, made from a row
// template; a count and a doubling price per row, restored from the preferences
// store at start-up and saved with the money at each purchase. A shop says only
// what is its own: its keys, how far each row counts, and its rows' labels.
//
// Derived gives, for RowShop alone (it befriends it):
//   static constexpr Keys kKeys;            preference keys, row names, statistics entry
//   static constexpr auto kRowButton;       the row's button field
//   bool HasConfig() const;                 its data assets are set
//   bool LoadRequested() const;             its start-up flag is set
//   size_t ItemCount() const;               items in its configuration
//   const engine::TemplateRef& RowTemplate() const;
//   std::vector<int32_t>& Amounts();  std::vector<int32_t>& Prices();
//   std::vector<engine::Ref<engine::Button>>& Buttons();
//   int32_t& RowCount();
//   std::optional<int32_t> Limit(size_t i) const;  the most row i counts to (none: not clamped)
//   void SetUpRow(Row& row, size_t i);      labels of row i; it is the current item
//   void RowsShown(size_t shown);           after start-up has shown the first `shown` rows
//
// A row the player cannot afford, or one at its limit, has its buy button made
// non-interactable; a row at its limit shows its badge. The price and count
// labels keep their text.

#include <boost/describe.hpp>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/core/ReferenceManager.h"
#include "game/core/Singleton.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
class GamePreferences;
class RD_IdleData;
class RD_StatsData;

template <class Derived, class Row>
class RowShop : public Singleton<Derived> {
 public:
  engine::Ref<ReferenceManager> referenceManager;
  GamePreferences* gamePreferences = nullptr;
  RD_IdleData* data = nullptr;
  RD_StatsData* statsData = nullptr;
  engine::Ref<engine::RectTransform> ShopContainer;  // parent of the rows
  std::vector<engine::Ref<engine::Image>> statusImages;
  std::vector<engine::Ref<engine::Text>> statusTexts;
  std::vector<engine::Ref<engine::Text>> priceTexts;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  // Start-up, when the shop's flag is set: restores the counts and prices, then
  // makes and shows the rows.
  void Initialize();
  void GetVariables();
  // Money arrives and leaves while the window is open: the rows follow it.
  void Update() override;

 protected:
  struct Keys {
    const char* count;  // followed by the row index, as every key and name here
    const char* price;
    const char* row;    // the name of the row object
    int32_t statEntry;  // the statistics entry that sums what the shop was paid
  };

  // The shop's data assets are checked once at each entry point; an unset one
  // ends the operation there, as a missing Ref does by itself.
  bool HasData() const;
  void CreateRows();
  void ShowRows();
  // One purchase of row `buttonID`: takes the price, doubles it and saves the
  // row with the money. False when refused (too little money, a full row, no
  // such row), with nothing changed or shown.
  bool Buy(int32_t buttonID);
  void AddSpent(int32_t amount);
  // Each row's buy button is pressable exactly when the row can be bought (the
  // renderer dims the others), and a row at its limit shows its badge.
  void RefreshRows();

 private:
  Derived& shop() { return static_cast<Derived&>(*this); }
  const Derived& shop() const { return static_cast<const Derived&>(*this); }
  void ShowLabels(size_t i);
  // Rows made and described by every array, so each index below it is safe.
  size_t MadeRows();

  std::vector<engine::Ref<Row>> rows_;
  double checkedMoney_ = -1.0;  // the money the rows were last refreshed for

  BOOST_DESCRIBE_CLASS(RowShop, (),
                       (referenceManager, gamePreferences, data, statsData, ShopContainer,
                        statusImages, statusTexts, priceTexts, Initialize),
                       (), ())
};
