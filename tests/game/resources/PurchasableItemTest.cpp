/*
 * Follows an item for sale from its price label through payment to the purchase, checking the
 * label, material, model and events on the way. The tests call TriggerEnter, TriggerStay and
 * TriggerExit themselves instead of walking the player in, then let time run, since payment takes
 * one coin per 0.1 s. Coins must be put in counters[0] before entering.
 */
#include "game/resources/PurchasableItem.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/BoolVariable.h"
#include "game/core/MaterialVariable.h"
#include "game/resources/ObjectTrigger.h"
#include "tests/game/resources/ResourceFixture.h"

namespace {

// Keeps the parts of the item built last, along with counts of its events, so that tests can check
// them directly.
class PurchasableItemTest : public restest::ResourceFixture {
 protected:
  // Everything is wired before the single frame runs, so the item starts up fully configured. A
  // second call redirects mesh, renderer and label to the new item and rewrites the variables that
  // the earlier item still points to.
  PurchasableItem* MakeItem(int price, bool dollar = true, bool shownAtStart = true) {
    engine::GameObject* o = scene().CreateObject("Plot");
    o->transform().SetPosition({0.0f, 0.0f, 10.0f});
    o->AddComponent<ObjectTrigger>()->triggeredObject = player;
    mesh = scene().CreateObject("Mesh", &o->transform());
    mesh->transform().SetLocalScale(engine::Vec3{2.0f});
    renderer = mesh->AddComponent<engine::MeshRenderer>();
    label = scene().CreateObject("Price")->AddComponent<engine::Text>();
    auto* item = o->AddComponent<PurchasableItem>();
    priceVar.Value(price);
    shown.Value(shownAtStart);
    sale.Value(&saleMaterial);
    bought.Value(&boughtMaterial);
    item->Price = &priceVar;
    item->showMeshStart = &shown;
    item->SaleMaterial = &sale;
    item->PurchasedMaterial = &bought;
    item->meshFXEnable = true;
    item->Mesh = mesh;
    item->text = label;
    item->isDollarSign = dollar;
    item->purchasableType = ResourceType::Type0;
    item->OnPurchasedEvent.AddListener([this] { ++purchases; });
    item->OnStayEvent.AddListener([this] { ++stays; });
    Frames(1);
    return item;
  }

  // Items hold the addresses of these variables and materials, which is why they are members and
  // not locals of MakeItem.
  IntVariable priceVar;
  BoolVariable shown;
  MaterialVariable sale, bought;
  engine::Material saleMaterial, boughtMaterial;
  engine::GameObject* mesh = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  engine::Text* label = nullptr;
  int purchases = 0;
  int stays = 0;
};

TEST_F(PurchasableItemTest, LabelCountsDownAtEachPaymentStepAndEmptiesAtThePurchase) {
  for (const bool dollar : {true, false}) {
    // Both passes share one fixture, so the event count and the coins are reset before each new
    // item.
    purchases = 0;
    counters[0].Value(10);
    PurchasableItem* item = MakeItem(3, dollar);
    const std::string sign = dollar ? "$" : "";
    std::vector<std::string> labels = {label->text};
    item->TriggerEnter();
    // The label is sampled every frame and stored only when it changes, which proves the exact
    // sequence: no price is skipped or repeated. Forty frames, about 0.67 s, leave room for three
    // steps.
    for (int f = 0; f < 40; ++f) {
      Frames(1);
      if (label->text != labels.back()) labels.push_back(label->text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{sign + "3", sign + "2", sign + "1", ""}));
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(item->isPurchased);
    EXPECT_EQ(Count(ResourceType::Type0), 7);
    EXPECT_EQ(renderer->material, &boughtMaterial);
  }
}

TEST_F(PurchasableItemTest, PurchaseGivesTheModelAScalePunch) {
  counters[0].Value(1);
  PurchasableItem* item = MakeItem(1);
  EXPECT_EQ(renderer->material, &saleMaterial);
  item->TriggerEnter();
  Seconds(0.1);
  ASSERT_TRUE(item->isPurchased);
  // The purchase falls at about 0.1 s. The model has grown from 2.0 to 2.2 by 0.3 s after it, is
  // still there at 0.55 s, is shrinking at 0.75 s and is back at exactly 2.0 by 0.95 s.
  Seconds(0.3);
  EXPECT_NEAR(mesh->transform().localScale().x, 2.2f, 1e-4f);
  Seconds(0.25);  // 0.55 s after
  EXPECT_NEAR(mesh->transform().localScale().y, 2.2f, 1e-4f);
  Seconds(0.2);
  EXPECT_LT(mesh->transform().localScale().z, 2.2f);
  Seconds(0.2);  // 0.95 s after
  EXPECT_EQ(mesh->transform().localScale(), engine::Vec3{2.0f});
}

TEST_F(PurchasableItemTest, HiddenModelAppearsAtThePurchase) {
  counters[0].Value(1);
  PurchasableItem* item = MakeItem(1, true, false);
  EXPECT_FALSE(mesh->activeSelf());
  item->TriggerEnter();
  Seconds(0.15);
  EXPECT_TRUE(mesh->activeSelf());
}

TEST_F(PurchasableItemTest, PartialPaymentStaysAndReentryPaysTheRest) {
  counters[0].Value(10);
  PurchasableItem* item = MakeItem(5);
  item->TriggerEnter();
  // Two steps fit into 0.25 s, so 5 - 2 = 3 remains owed. The half second after the exit shows
  // that payment has really stopped.
  Seconds(0.25);
  item->TriggerExit();
  Seconds(0.5);
  EXPECT_EQ(item->runtimePrice, 3);
  EXPECT_EQ(label->text, "$3");
  item->TriggerEnter();
  Seconds(0.5);
  EXPECT_TRUE(item->isPurchased);
  EXPECT_EQ(Count(ResourceType::Type0), 5);

  // Entering again after the purchase must cost nothing, while each stay call still raises its
  // event.
  item->TriggerExit();
  item->TriggerEnter();
  item->TriggerStay();
  item->TriggerStay();
  Seconds(0.5);
  EXPECT_EQ(stays, 2);
  EXPECT_EQ(Count(ResourceType::Type0), 5) << "a purchased item never pays";
  EXPECT_EQ(purchases, 1);
}

}  // namespace
