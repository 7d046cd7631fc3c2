/*
 * Supplies the build shop's side of RowShop: cd_Build gives the items and row template, rd_Build
 * the counts and prices. Purchases and restores both place buildings through PlaceCopy, so a saved
 * count reproduces the same layout. The accessors dereference the assets unchecked and rely on
 * HasConfig having passed.
 */
#include "game/economy/Build.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/BuildModels.h"
#include "game/feedback/ActionFeedback.h"

bool Build::LoadRequested() const {
  return data->loadBuild;
}

size_t Build::ItemCount() const {
  return cd_Build->buildItems.size();
}

const engine::TemplateRef& Build::RowTemplate() const {
  return cd_Build->ItemPrefab;
}

std::vector<int32_t>& Build::Amounts() {
  return rd_Build->buildAmounts;
}

std::vector<int32_t>& Build::Prices() {
  return rd_Build->buildPrices;
}

std::optional<int32_t> Build::Limit(size_t i) const {
  // No value means no cap, which differs from 0, the cap of a known item without placement points.
  if (i >= cd_Build->buildItems.size()) return std::nullopt;
  return static_cast<int32_t>(cd_Build->buildItems[i].itemPrefab.objPoints.size());
}

void Build::SetUpRow(BuildItem& row, size_t i) {
  currentItem = &row;
  const BuildModel& model = cd_Build->buildItems[i];
  row.iconImage->sprite = model.itemSprite;
  row.titleText->text = model.itemTitle;
  row.descText->text = model.itemDesc;
}

void Build::RowsShown(size_t shown) {
  for (size_t i = 0; i < shown; ++i) {
    // Expects buildAmounts to hold at least `shown` entries; a count of zero or less places
    // nothing.
    for (int32_t copy = 0; copy < rd_Build->buildAmounts[i]; ++copy) PlaceCopy(i, copy);
  }
  // Set after the loops, so IdleManager pays no income on its account until the buildings stand.
  data->gameLoaded = true;
}

void Build::BuildButton(int32_t buttonID) {
  if (Buy(buttonID)) {
    const auto i = static_cast<size_t>(buttonID);
    // The count already includes this purchase, so the newest copy's zero-based index is one less:
    // a count of 3 places copy 2.
    PlaceCopy(i, rd_Build->buildAmounts[i] - 1);
    ActionFeedback::Instance()->Building();
  }
}

void Build::PlaceCopy(size_t item, int32_t copyIndex) {
  const ObjectsModel& model = cd_Build->buildItems[item].itemPrefab;
  // Must precede the clamp below, where size() - 1 would wrap round on an empty list.
  if (model.objPoints.empty()) return;
  // Copies beyond the points share the last one: with 4 points, copy 6 uses index 3.
  const auto point = std::min(static_cast<size_t>(copyIndex), model.objPoints.size() - 1);
  BuildObject(model.objPrefab, model.objPoints[point], nullptr, "newBuild", engine::Vec3{1.0f});
}

engine::GameObject* Build::BuildObject(const engine::TemplateRef& prefab, engine::Vec3 position,
                                       engine::Transform* parent, const std::string& name,
                                       engine::Vec3 scale) {
  engine::GameObject* clone = engine::Instantiate(prefab, position, engine::kIdentity, parent);
  // A failed instantiation is passed on as null, so callers must test the result.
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
  // A part without a MeshRenderer is still returned, just without the colour.
  if (auto* renderer = part->GetComponent<engine::MeshRenderer>()) renderer->color = color;
  return part;
}
