#pragma once
// The build shop: buildings bought for money with doubling prices, placed at
// their item's placement points, saved at each purchase and restored at start-up,
// which then declares the game loaded.

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TemplateRef.h"
#include "game/core/ShowOnlyAttribute.h"
#include "game/economy/BuildItem.h"
#include "game/economy/RowShop.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class CD_Build;
class RD_Build;

class Build : public RowShop<Build, BuildItem> {
 public:
  static constexpr const char* kObjectName = "Build";

  CD_Build* cd_Build = nullptr;
  RD_Build* rd_Build = nullptr;
  std::vector<engine::Ref<engine::Button>> buildButtons;
  int32_t buildObjectsLength = 0;
  engine::Ref<BuildItem> currentItem;
  // Counted at start-up from the configuration, not set by hand.
  static constexpr std::tuple fieldAttributes{
      engine::FieldAttribute{"buildObjectsLength", ShowOnlyAttribute{}}};

  void CreatePrefabs() { CreateRows(); }
  void LoadIsland() { ShowRows(); }
  void BuildButton(int32_t buttonID);
  void AddAmountToTotalBuildSpent(int32_t amount) { AddSpent(amount); }
  engine::GameObject* BuildObject(const engine::TemplateRef& prefab, engine::Vec3 position,
                                  engine::Transform* parent, const std::string& name,
                                  engine::Vec3 scale);
  engine::GameObject* MakePart(engine::PrimitiveType primitiveType, const std::string& name,
                               engine::Vec3 scale, engine::Color color);

 private:
  friend RowShop;
  static constexpr Keys kKeys{"build_count", "build_price", "BuildButton_", 1};
  static constexpr auto kRowButton = &BuildItem::buildButtonGUI;
  bool HasConfig() const { return cd_Build && rd_Build; }
  bool LoadRequested() const;
  size_t ItemCount() const;
  const engine::TemplateRef& RowTemplate() const;
  std::vector<int32_t>& Amounts();
  std::vector<int32_t>& Prices();
  std::vector<engine::Ref<engine::Button>>& Buttons() { return buildButtons; }
  int32_t& RowCount() { return buildObjectsLength; }
  // An item's placement points cap its copies; counts past the items are kept as stored.
  std::optional<int32_t> Limit(size_t i) const;
  void SetUpRow(BuildItem& row, size_t i);
  // The bought buildings are recreated from the counts, then the game is loaded.
  void RowsShown(size_t shown);
  // The n-th copy of an item stands on its n-th placement point, for purchases and
  // restores alike.
  engine::GameObject* PlaceCopy(size_t item, int32_t copyIndex);

  BOOST_DESCRIBE_CLASS(Build, (RowShop),
                       (cd_Build, rd_Build, buildButtons, buildObjectsLength, currentItem,
                        BuildButton, AddAmountToTotalBuildSpent),
                       (), ())
};
