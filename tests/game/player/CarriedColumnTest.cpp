#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/player/CarriedItem.h"
#include "game/player/ColumnSway.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// A player whose column node holds items, each a root (its place, set as the
// stack would) with a picture below it.
struct Column {
  engine::Runtime runtime;
  GameObject* player = runtime.scene().CreateObject("Player");
  GameObject* anchor = runtime.scene().CreateObject("StackAnchor", &player->transform());
  ColumnSway* sway = anchor->AddComponent<ColumnSway>();

  CarriedItem* Item(Vec3 place, engine::Transform* parent) {
    GameObject* root = runtime.scene().CreateObject("Item", parent);
    GameObject* visual = runtime.scene().CreateObject("Visual", &root->transform());
    visual->transform().SetLocalScale({0.3f, 0.2f, 0.3f});
    root->transform().SetLocalPosition(place);
    root->SetActive(false);
    auto* item = root->AddComponent<CarriedItem>();
    item->visual = &visual->transform();
    root->SetActive(true);
    return item;
  }
  static engine::Transform& Visual(CarriedItem* item) { return *item->visual.get(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Step(1.0 / 60.0);
  }
};

TEST(CarriedColumnTest, PastTheColumnHeightItemsStandInANewColumnBesideTheFirst) {
  Column c;
  c.sway->columnHeight = 2.1f;
  c.sway->columnSpacing = 0.4f;
  struct Case {
    float height;
    int column;
    Vec3 foot;
  } cases[] = {{0.3f, 0, {0, 0, 0}},         {2.1f, 0, {0, 0, 0}},
               {2.4f, 1, {0.4f, -2.1f, 0}},  {4.2f, 1, {0.4f, -2.1f, 0}},
               {4.5f, 2, {-0.4f, -4.2f, 0}}, {6.6f, 3, {0.8f, -6.3f, 0}},
               {-1.0f, 0, {0, 0, 0}}};
  for (const Case& k : cases) {
    EXPECT_EQ(c.sway->ColumnOf(k.height), k.column) << k.height;
    const Vec3 offset = c.sway->VisualOffset(k.height);  // no lean yet: no bend
    EXPECT_NEAR(offset.x, k.foot.x, 1e-5f) << k.height;
    EXPECT_NEAR(offset.y, k.foot.y, 1e-4f) << k.height;
    EXPECT_NEAR(offset.z, 0.0f, 1e-5f) << k.height;
  }

  // An item's picture glides there; its place stays the stack's.
  CarriedItem* high = c.Item({0, 2.4f, -0.55f}, &c.anchor->transform());
  c.Frames(60);
  EXPECT_NEAR(Column::Visual(high).localPosition().x, 0.4f, 1e-3f);
  EXPECT_NEAR(Column::Visual(high).position().y, 0.3f, 1e-3f);
  EXPECT_EQ(high->transform().localPosition(), Vec3(0, 2.4f, -0.55f));
  // Handed to a station it leaves the column: back over its own place.
  GameObject* station = c.runtime.scene().CreateObject("Station");
  high->transform().SetParent(&station->transform());
  c.Frames(60);
  EXPECT_NEAR(glm::length(Column::Visual(high).localPosition()), 0.0f, 1e-3f);
}

TEST(CarriedColumnTest, TurningLeansTheColumnOutOfTheTurnAndItSettlesWhenTheTurnEnds) {
  Column c;
  c.Frames(2);
  // A turn to the right at 180 degrees a second for half a second.
  for (int i = 0; i < 30; ++i) {
    c.player->transform().Rotate({0, 3, 0});
    c.Frames(1);
  }
  const engine::Vec2 turning = c.sway->lean();
  EXPECT_GT(turning.y, 5.0f) << "rolls toward the player's left";
  EXPECT_LE(turning.y, c.sway->maxLean);
  EXPECT_NEAR(c.anchor->transform().localEulerAngles().z, turning.y, 1e-2f);
  // The top of the column bends further than its foot.
  EXPECT_LT(c.sway->VisualOffset(2.0f).x, c.sway->VisualOffset(0.3f).x);
  c.Frames(180);
  EXPECT_NEAR(c.sway->lean().y, 0.0f, 0.05f);
  // Running straight ahead leans it back.
  for (int i = 0; i < 60; ++i) {
    c.player->transform().Translate(c.player->transform().forward() * 0.1f);
    c.Frames(1);
  }
  EXPECT_LT(c.sway->lean().x, -5.0f);
}

TEST(CarriedColumnTest, AnItemSquashesWhenItLandsAndSpringsBackToItsShape) {
  Column c;
  CarriedItem* item = c.Item({0, 0, 0}, &c.anchor->transform());
  c.Frames(2);
  EXPECT_EQ(Column::Visual(item).localScale(), Vec3(0.3f, 0.2f, 0.3f)) << "at rest: no squash";
  for (int i = 1; i <= 10; ++i) {  // a flight up onto the column
    item->transform().SetLocalPosition({0, 0.09f * static_cast<float>(i), -0.55f});
    c.Frames(1);
  }
  c.Frames(1);  // landed: squat and spread
  EXPECT_LT(Column::Visual(item).localScale().y, 0.2f * 0.8f);
  EXPECT_GT(Column::Visual(item).localScale().x, 0.3f);
  c.Frames(30);  // half a second later it has its shape again
  EXPECT_EQ(Column::Visual(item).localScale(), Vec3(0.3f, 0.2f, 0.3f));
}

}  // namespace
