// The island kept across restarts: what was bought, paid, counted, carried and
// held comes back before the first frame without replaying the purchase, a
// purchase is on disk with its price and counters at once, and damaged or
// unknown entries are skipped one by one.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/log/Debug.h"
#include "engine/reflect/ContentError.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/combat/PlayerWeapon.h"
#include "game/core/FloatVariable.h"
#include "game/core/IntVariable.h"
#include "game/core/MaterialVariable.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/Build.h"
#include "game/economy/Upgrade.h"
#include "game/economy/Variables.h"
#include "game/economy/WorldManager.h"
#include "game/resources/ArcadeManager.h"
#include "game/resources/ConverterUpgrade.h"
#include "game/resources/Giver.h"
#include "game/resources/Helper.h"
#include "game/resources/PlayerCollectable.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/Taker.h"
#include "game/save/IslandSave.h"
#include "tests/game/GameFixture.h"

namespace {

using engine::PlayerPrefs;

// Plays on the real island, ends the run and looks at what the next one restores. Restart() ends
// it in the ordinary way and KillAndRestart() abruptly, so after a kill just what was already
// written can come back. Open() and at least one frame follow before the restored scene is read.
// Pointers from before a restart aren't reused: these helpers look their object up anew on each
// call, which lets the same lambdas serve both runs.
class IslandSaveTest : public gametest::GameFixture {
 protected:
  IntVariable* Counter(const char* name) { return Asset<IntVariable>(name); }
  PurchasableItem* Item(const char* path) { return Get<PurchasableItem>(path); }
  PlayerCollectable* Stack() { return Get<PlayerCollectable>("Player"); }

  // One payment step as the stack pays it: the counter, then the price.
  void Pay(PurchasableItem& item, int steps) {
    // The counter goes down before the price because the step that brings the price to 0 completes
    // the purchase and writes the island. With 20 coins and a price of 15 that write holds 5; in
    // the other order it would hold 6. There is no check for funds here, so callers fill the
    // counter first.
    for (int i = 0; i < steps; ++i) {
      ArcadeManager::Instance()->DecreaseResource(1, item.purchasableType);
      item.DecreasePrice();
    }
  }

  // A later launch whose file holds `island` as the saved island.
  void LaunchWithIsland(const std::string& island) {
    // The island text has to be on disk before Launch(), which restores from it. HasPlayed marks
    // the launch as a later one, not the first.
    PlayerPrefs::Reset();
    PlayerPrefs::Open(prefsPath());
    PlayerPrefs::SetInt("HasPlayed", 1);
    PlayerPrefs::SetString(IslandSave::kKey, island);
    PlayerPrefs::Save();
    Launch();
  }
};

TEST_F(IslandSaveTest, ARestartAfterPlayRestoresEveryKindOfSavedPiece) {
  // play runs before the restart and check after it; what names the piece in a failure message.
  struct Case {
    const char* what;
    std::function<void()> play;
    std::function<void()> check;
  };
  // All the cases are played in one run and checked after a single restart, so they share the
  // counters. The coins set by the first case are all spent on the patch, which is why a later
  // check expects 0. A new case mustn't overwrite a counter that another one checks.
  const std::vector<Case> cases = {
      {"a purchase, with what it enables and its bought look",
       [&] {
         Counter("Res_Coins")->Value(15);
         Pay(*Item("Farm/Patch"), 15);
       },
       [&] {
         PurchasableItem& patch = *Item("Farm/Patch");
         EXPECT_TRUE(patch.isPurchased);
         EXPECT_EQ(patch.runtimePrice, 0);
         EXPECT_EQ(Get<engine::MeshRenderer>("Farm/Patch/Field/Slab")->material,
                   patch.PurchasedMaterial->Value());
       }},
      {"a price paid in part",
       [&] {
         // Four steps are fewer than the price, so the ground stays unbought and just the
         // remainder is lowered.
         Counter("Res_Scrap")->Value(4);
         Pay(*Item("Press/Ground"), 4);
       },
       [&] {
         PurchasableItem& ground = *Item("Press/Ground");
         EXPECT_FALSE(ground.isPurchased);
         EXPECT_EQ(ground.runtimePrice, ground.Price->Value() - 4);
       }},
      {"the resource counters, labels and texts",
       [&] {
         Counter("Res_Wood")->Value(9);
         Counter("Res_Juice")->Value(2);
       },
       [&] {
         EXPECT_EQ(Counter("Res_Wood")->Value(), 9);
         EXPECT_EQ(Counter("Res_Coins")->Value(), 0) << "spent on the patch";
         EXPECT_EQ(Get<engine::Text>("Canvas/TopBar/Resources/Wood/Count")->text, "9");
         EXPECT_TRUE(Find("Canvas/TopBar/Resources/Juice")->activeSelf());
       }},
      {"the carried column, count per kind",
       [&] {
         for (int i = 0; i < 3; ++i) Stack()->Collect({0, 0, 0}, ResourceType::Type3);
       },
       [&] {
         PlayerCollectable& stack = *Stack();
         EXPECT_EQ(Counter("Res_Berries")->Value(), 3);
         ASSERT_EQ(stack.CollectedList[3].objects.size(), 3u);
         EXPECT_EQ(stack.TotalCollectedCount, 3);
         // Index 2 is the third and topmost item of the column, so its height has to be three
         // offsets above the stack's parent.
         const engine::GameObject* top = stack.CollectedList[3].objects[2].get();
         ASSERT_NE(top, nullptr);
         EXPECT_EQ(&top->transform().parent()->gameObject(),
                   &stack.ReturnStackParent()->gameObject());
         EXPECT_NEAR(top->transform().localPosition().y, 3 * stack.CollectedItemsOffset->Value(),
                     1e-5);
       }},
      {"the gun, and its pickup gone",
       [&] {
         // The flag is set and the pickup destroyed by hand, which leaves the scene as if the
         // player had taken the gun.
         PlayerWeapon& gun = *Get<PlayerWeapon>("Player");
         gun.isUpgradedWeapon = true;
         runtime->scene().Destroy(Find("Arena/Field/WeaponPickup"));
       },
       [&] {
         EXPECT_TRUE(Get<PlayerWeapon>("Player")->isUpgradedWeapon);
         EXPECT_FALSE(Exists("Arena/Field/WeaponPickup"));
       }},
      {"faster presses, fitted again by the restored purchase",
       [&] {
         PurchasableItem& gears = *Item("Workshop/Pad");
         Counter("Res_Scrap")->Value(gears.runtimePrice);
         // The step count is passed by value, so it keeps the full price while runtimePrice falls
         // during the loop.
         Pay(gears, gears.runtimePrice);
         ASSERT_TRUE(gears.isPurchased);
       },
       [&] {
         for (const char* press : {"Press/Ground/Station/Intake", "Press2/Ground/Station/Intake"})
           EXPECT_FLOAT_EQ(Get<Taker>(press)->ConvertingSpeed,
                           Get<ConverterUpgrade>("Workshop/Site")->secondsPerItem)
               << press;
       }},
      {"a raised carry limit", [&] { Counter("MaxCollectableCount")->Value(16); },
       [&] { EXPECT_EQ(Counter("MaxCollectableCount")->Value(), 16); }},
  };

  Launch();
  Frames(2);
  for (const Case& c : cases) c.play();
  Frames(2);
  // The one restart between all the plays and all the checks. What the checks read afterwards
  // comes from the saved file, not from objects of the first run.
  Restart();
  Open();
  WireClickSound();
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.check();
  }
  // Restored, not replayed: no punch on the bought model and no sound; what the
  // purchase enables runs again (the patch grows berries).
  const engine::Vec3 scale = Find("Farm/Patch/Field")->transform().localScale();
  // Long enough for a replayed purchase to show as a changed scale or a sound, and for the
  // restored patch to grow its first berries.
  Frames(120);
  EXPECT_EQ(Find("Farm/Patch/Field")->transform().localScale(), scale);
  // Music is the one source allowed to have played; a play from another source means that the
  // restore went through the purchase's effects.
  for (const auto& e : mixer.events()) {
    EXPECT_TRUE(e.kind != engine::RecordingMixer::Kind::Play || e.sourcePath == "Music")
        << e.sourcePath << " played at the restore";
  }
  EXPECT_GT(Get<Giver>("Farm/Patch/Field/Berries")->GiftList.size(), 0u);
}

// A hired worker stopped on its way keeps its load, and delivers it after the restart.
TEST_F(IslandSaveTest, AHelpersLoadComesBackOnItsBackAndReachesItsTaker) {
  Launch();
  Frames(2);
  // The order matters: the field has to hold at least four berries and the press has to be open
  // before the worker is hired, or it would have too little to fetch or nowhere to take it.
  Item("Farm2/Patch")->OnPurchased();
  const Giver* berries = Get<Giver>("Farm2/Field/Berries");
  for (int i = 0; i < 6000 && berries->GiftList.size() < 4; ++i) Frames(1);
  Item("Press/Ground")->OnPurchased();
  Item("HelperA/Pad")->OnPurchased();
  const Helper* helper = Get<Helper>("HelperA/Worker");
  // Runs until the worker has a load and has turned towards the taker, the state that the restart
  // must preserve. The limit of 6000 frames makes a stuck worker fail the assertions below instead
  // of hanging the test.
  for (int i = 0; i < 6000 && (helper->carried() == 0 || helper->headingToGiver()); ++i) Frames(1);
  const int32_t load = helper->carried();
  ASSERT_GE(load, 3);
  ASSERT_FALSE(helper->headingToGiver());
  Restart();
  Open();
  Frames(1);
  helper = Get<Helper>("HelperA/Worker");
  EXPECT_TRUE(helper->hired);
  EXPECT_EQ(helper->carried(), load);
  EXPECT_FALSE(helper->headingToGiver());
  const auto* column = Find("HelperA/Worker/Column");
  // The load is both a number and a visible column, so the restored column must have as many items
  // as carried() reports.
  EXPECT_EQ(static_cast<int32_t>(column->transform().children().size()), load);
  EXPECT_EQ(Counter("Res_Berries")->Value(), 0) << "the player's counters stay as they were";
  const auto* taker = Get<Taker>("Press/Ground/Station/Intake");
  // Read after the restart and before the delivery, so the difference at the end is the worker's
  // load and nothing that the taker held earlier.
  const int32_t before = taker->TakedObjectsCount;
  for (int i = 0; i < 6000 && helper->carried() > 0; ++i) Frames(1);
  EXPECT_EQ(helper->carried(), 0);
  EXPECT_EQ(taker->TakedObjectsCount, before + load);
}

TEST_F(IslandSaveTest, AKillRightAfterAPurchaseKeepsItsPriceAndTheCountersTogether) {
  Launch();
  Frames(2);
  // No frame runs between these settings and the kill, so a timed save can't rescue the values;
  // the purchase itself has to write them. Of the 20 coins 15 are paid, which leaves the 5
  // expected below.
  Get<Variables>("Variables")->autoSaveInterval = 0.0f;
  Asset<RD_IdleData>("RD_IdleData")->moneyAmountDouble = 42.0;
  Counter("Res_Coins")->Value(20);
  PurchasableItem& patch = *Item("Farm/Patch");
  Pay(patch, patch.runtimePrice);
  ASSERT_TRUE(patch.isPurchased);
  KillAndRestart();
  Open();
  Frames(1);
  EXPECT_TRUE(Item("Farm/Patch")->isPurchased);
  EXPECT_EQ(Counter("Res_Coins")->Value(), 5);
  EXPECT_EQ(Asset<RD_IdleData>("RD_IdleData")->moneyAmountDouble, 42.0) << "the same write";
}

// The shops and the worlds write the island as it is at their purchase, not
// as the last save left it.
TEST_F(IslandSaveTest, AKillRightAfterAShopOrWorldPurchaseKeepsTheIslandAsItWasThen) {
  // Each case is a different way to spend idle money, and each has to write the island along with
  // its own purchase.
  struct Case {
    const char* what;
    std::function<void()> buy;
  };
  const std::vector<Case> cases = {
      {"a building", [&] { Get<Build>("Build")->BuildButton(0); }},
      {"a research level", [&] { Get<Upgrade>("Upgrade")->ResearchButton(0); }},
      {"a world",
       [&] {
         auto* worlds = Get<WorldManager>("WorldManager");
         // The world is selected first, as PurchaseButtonAction() takes no argument and acts on
         // that selection.
         worlds->ButtonAction(1);
         worlds->PurchaseButtonAction();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(prefsPath());
    Restart();
    Open();
    Frames(200);  // past the splash: the shops are up
    Get<Variables>("Variables")->autoSaveInterval = 0.0f;
    // Puts a known older state on disk, without the patch or the wood. A shop that wrote only its
    // own data, or repeated the last saved island, would bring this state back after the kill.
    Get<Variables>("Variables")->SaveGame();
    // Played since the last save: the patch bought, wood chopped.
    Counter("Res_Coins")->Value(15);
    Pay(*Item("Farm/Patch"), 15);
    Counter("Res_Wood")->Value(7);
    Asset<RD_IdleData>("RD_IdleData")->moneyAmountDouble = 1e7;
    const double before = Asset<RD_IdleData>("RD_IdleData")->moneyAmountDouble;
    c.buy();
    // The fall in money proves that the button really bought something; without it a refused
    // purchase would look like a failure to save.
    ASSERT_LT(Asset<RD_IdleData>("RD_IdleData")->moneyAmountDouble, before) << "it was bought";
    KillAndRestart();
    Open();
    Frames(1);
    EXPECT_TRUE(Item("Farm/Patch")->isPurchased);
    EXPECT_EQ(Counter("Res_Wood")->Value(), 7);
  }
}

// The worlds are themes: buying one keeps the island and what was paid on it.
TEST_F(IslandSaveTest, BuyingAWorldKeepsTheIslandsProgress) {
  Launch();
  Frames(200);
  Counter("Res_Coins")->Value(15);
  Pay(*Item("Farm/Patch"), 15);
  Counter("Res_Scrap")->Value(4);
  Pay(*Item("Press/Ground"), 4);
  Counter("Res_Wood")->Value(9);
  Asset<RD_IdleData>("RD_IdleData")->moneyAmountDouble = 1e7;
  auto* worlds = Get<WorldManager>("WorldManager");
  worlds->ButtonAction(1);
  worlds->PurchaseButtonAction();
  ASSERT_EQ(Asset<RD_IdleData>("RD_IdleData")->WorldLevel, 1);
  // Used both in the running game and after the restart. It holds no pointers into the scene, so
  // the second call reads the restored objects.
  const auto expectKept = [&] {
    EXPECT_TRUE(Item("Farm/Patch")->isPurchased);
    EXPECT_EQ(Item("Press/Ground")->runtimePrice, Item("Press/Ground")->Price->Value() - 4);
    EXPECT_EQ(Counter("Res_Wood")->Value(), 9);
  };
  {
    SCOPED_TRACE("in the running game");
    expectKept();
  }
  // The first check could pass on what is still in memory; this restart shows that buying the
  // world didn't drop the island from the save either.
  Restart();
  Open();
  Frames(200);
  {
    SCOPED_TRACE("after a restart");
    EXPECT_EQ(Asset<RD_IdleData>("RD_IdleData")->WorldLevel, 1);
    expectKept();
  }
}

TEST_F(IslandSaveTest, DamagedAndUnknownEntriesAreSkippedOneByOne) {
  engine::LogCapture log;
  // Good and bad values stand side by side, often in one entry, to show that a bad one is dropped
  // alone. Res_Coins keeps its 5 although three neighbours are refused, and both fields of
  // FarmPatch fall back to an unbought patch at full price. HelperA is marked as purchased so that
  // its load has a hired worker to go to.
  LaunchWithIsland(R"({
    "OldShed": {"paid": 3},
    "FarmPatch": {"paid": -3, "purchased": "yes"},
    "PressGround": {"paid": 2.5},
    "TurbinePlot": {"paid": 5, "purchased": false},
    "counters": {"Res_Coins": 5, "Res_Wood": "NaN", "Res_Scrap": -1, "Res_Gold": 1},
    "column": "garbage",
    "HelperA": {"purchased": true},
    "HelperALoad": {"carried": 500},
    "HelperBLoad": {"carried": -2},
    "gun": {"owned": true}})");
  Frames(1);
  EXPECT_EQ(Counter("Res_Coins")->Value(), 5);
  EXPECT_EQ(Counter("Res_Wood")->Value(), 0);
  EXPECT_EQ(Counter("Res_Scrap")->Value(), 0);
  EXPECT_FALSE(Item("Farm/Patch")->isPurchased);
  EXPECT_EQ(Item("Farm/Patch")->runtimePrice, Item("Farm/Patch")->Price->Value());
  EXPECT_EQ(Item("Press/Ground")->runtimePrice, Item("Press/Ground")->Price->Value());
  // A valid part payment next to the damaged entries still counts: 5 comes off the price.
  EXPECT_EQ(Item("Hill/TurbinePlot")->runtimePrice, Item("Hill/TurbinePlot")->Price->Value() - 5);
  EXPECT_TRUE(Get<PlayerWeapon>("Player")->isUpgradedWeapon);
  // A load that is too large is cut to the limit, here from 500 to 12, whereas the negative one of
  // HelperB is ignored outright.
  EXPECT_EQ(Get<Helper>("HelperA/Worker")->carried(), Counter("MaxCollectableCount")->Value());
  // The messages name the entry and the value found. The two adjacent strings about HelperALoad
  // join into one line, so the list has ten entries.
  for (const char* line : {
           "island save: no piece \"OldShed\" on the island; its entry is ignored",
           "island save: FarmPatch.paid holds -3; ignored",
           "island save: FarmPatch.purchased holds \"yes\"; ignored",
           "island save: PressGround.paid holds 2.5; ignored",
           "island save: counters.Res_Wood holds \"NaN\"; ignored",
           "island save: counters.Res_Scrap holds -1; ignored",
           "island save: counters keeps no counter \"Res_Gold\"; its value is ignored",
           "island save: column holds \"garbage\"; ignored",
           "island save: HelperALoad.carried holds 500 but the worker carries at most 12; "
           "carrying 12",
           "island save: HelperBLoad.carried holds -2; ignored",
       }) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
}

TEST_F(IslandSaveTest, AnIslandThatDoesNotParseIsKeptAsideAndTheIslandStartsAfresh) {
  engine::LogCapture log;
  // The text breaks off in the middle of an entry, so no piece of it can be read, unlike the
  // damaged values in the test above.
  LaunchWithIsland("{\"FarmPatch\": {\"paid\"");
  Frames(1);
  EXPECT_FALSE(Item("Farm/Patch")->isPurchased);
  Restart();
  // The unreadable text has to survive word for word under its own key, because the restart has by
  // now put a fresh island under the usual one.
  EXPECT_EQ(OnDisk()["strings"]["islandDamaged"], "{\"FarmPatch\": {\"paid\"");
  // The island is stored as a string that itself contains JSON, hence the second parse.
  EXPECT_TRUE(nlohmann::json::parse(OnDisk()["strings"]["island"].get<std::string>()).is_object());
}

TEST_F(IslandSaveTest, TwoPiecesUnderOneIdAreAContentErrorNamingBoth) {
  Launch();
  Frames(1);
  // The island as shipped must pass first, or the error below could come from a clash that was
  // there already.
  EXPECT_NO_THROW(IslandSave::CheckIds(runtime->scene()));
  // The copy takes over the saveId of its original. It is then renamed, so that the message can
  // tell the two by their paths.
  engine::GameObject* copy = engine::Instantiate(*Find("Farm/Patch"), &Find("Farm")->transform());
  copy->SetName("Patch2");
  try {
    IslandSave::CheckIds(runtime->scene());
    // Reached only if CheckIds() returns normally. The try block is there because the wording of
    // the error is checked, not just its type.
    ADD_FAILURE() << "no error";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.problem(), "\"Farm/Patch\" and \"Farm/Patch2\" share the saveId \"FarmPatch\"");
  }
}

}  // namespace
