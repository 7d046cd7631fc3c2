// The island's UI on real phone sizes, read from the state dump's screen
// rectangles: every text and button big enough for a thumb and an eye, text on a
// panel it can be read against, the lower screen left to the joystick, and every
// window inside the screen and clear of the notch; windows that show what can
// be bought and what is owned; every world theme and the race readable; the
// goal marker off the controls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/runner/StateDump.h"
#include "engine/assets/ContentWriteContext.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/core/RD_IdleData.h"
#include "game/economy/Build.h"
#include "game/economy/BuildModels.h"
#include "game/economy/CD_WorldData.h"
#include "game/economy/Upgrade.h"
#include "game/economy/WorldManager.h"
#include "game/goals/GoalSource.h"
#include "game/goals/NextGoal.h"
#include "tests/game/GameFixture.h"

namespace {

using nlohmann::json;

// Lays out the game on several phone sizes and measures what is on the screen, using the
// rectangles, colours and font sizes in the state dump. The colour helpers turn a label and its
// backdrop into a contrast ratio, Dump gives the shown nodes by path, and CheckUnder applies the
// size, notch and contrast limits to a subtree. SetUp sets the phone's size before launching; each
// test then brings the game to a state, runs some frames and measures. A dump is a snapshot, so it
// has to be taken again after any change.
struct Phone {
  const char* name;
  int width, height;  // points: one screen pixel per point here
  engine::ScreenInsets insets;
};

constexpr float kMinTextPt = 11.0f;
constexpr float kMinButtonPt = 44.0f;
constexpr float kMinContrast = 4.5f;

// Undoes the sRGB curve, since luminance is a weighted sum of linear light. Very dark values lie
// on the curve's straight part, the others on its power part.
float Channel(float c) {
  return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(engine::Color c) {
  return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}
// The lighter colour goes on top whichever way round the arguments come, so the ratio is at least
// 1. Black on white gives 1.05 / 0.05 = 21, and equal colours give 1.
float Contrast(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// Ordinary alpha blending onto an opaque ground: the alpha of the lower colour is ignored and the
// result is opaque. Black at alpha 0.5 over white gives a grey of 0.5.
engine::Color Over(engine::Color top, engine::Color under) {
  const float a = top.a;
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
          top.b * a + under.b * (1 - a), 1.0f};
}
// Reads "#RRGGBB" or "#RRGGBBAA", with index 0 being the hash. "#F2D49B" has red F2, 242 / 255 or
// about 0.95, and with only 7 characters it gets alpha 1.
engine::Color Hex(const std::string& s) {
  auto at = [&](size_t i) {
    return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
  };
  return {at(1), at(3), at(5), s.size() >= 9 ? at(7) : 1.0f};
}

// The dump may hold a colour as a hex string or as an array of four numbers; both are accepted.
engine::Color ColorOf(const json& v) {
  if (v.is_string()) return Hex(v);
  return {v[0], v[1], v[2], v[3]};
}

// What the island shows behind a label that has no panel: sand, grass, water
// and the pale sky of the horizon.
const std::vector<engine::Color> kScene = {Hex("#F2D49B"), Hex("#7BC47F"), Hex("#2EC4D6"),
                                           Hex("#1B8DB5"), Hex("#BDE5F7")};

// Keeps its own copy of the dumped object, so a node stays valid after the dump is gone. The
// rectangle starts at its lower left corner, with y growing upwards.
struct Node {
  json object;
  float x, y, w, h;
  // A disabled component counts as absent, so a switched-off image is no panel and a switched-off
  // button is not measured. The pointer is into this node and lasts only as long as it does.
  const json* Component(const std::string& type) const {
    for (const json& c : object["components"])
      if (c["type"] == type && c["enabled"] == true) return &c["fields"];
    return nullptr;
  }
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: one spanning 0
// to 10 and one starting at 10 are apart.
bool Overlap(const Node& a, const Node& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class ScreenLayoutTest : public gametest::GameFixture, public ::testing::WithParamInterface<Phone> {
 protected:
  // Takes only objects that are active in the hierarchy and have a screen rectangle, so a path
  // missing from the map means the object is not shown.
  std::map<std::string, Node> Dump() {
    const json dump = driftwood::StateDump(*runtime, *content, {}, mixer, vibrator);
    std::map<std::string, Node> out;
    for (const json& o : dump["objects"]) {
      if (!o.contains("screenRect") || o["activeInHierarchy"] != true) continue;
      const json& r = o["screenRect"];
      out[o["path"]] = {o, r[0], r[1], r[2], r[3]};
    }
    return out;
  }

  // The colour right behind a label: its own image, else the nearest image of an
  // object above it; none means the scene.
  static const json* PanelOf(const std::map<std::string, Node>& nodes, std::string path) {
    // Drops one path segment at a time: "Canvas/WorldWindow/Price" is tried first, then
    // "Canvas/WorldWindow", then "Canvas". An ancestor that is not in the map, or has no enabled
    // image, is passed over. The result points into the map, which the caller must keep.
    while (true) {
      auto it = nodes.find(path);
      if (it != nodes.end())
        if (const json* image = it->second.Component("Image")) return image;
      const auto slash = path.rfind('/');
      if (slash == std::string::npos) return nullptr;
      path = path.substr(0, slash);
    }
  }

  // Checks every shown text and button below `root`.
  void CheckUnder(const std::string& root, const std::string& what,
                  const std::vector<engine::Color>& scene = kScene) {
    const Phone phone = GetParam();
    const auto nodes = Dump();
    // On the tall phone this is 844 - 47 = 797, the height no button's top may pass by more than
    // half a point.
    const float safeTop = static_cast<float>(phone.height) - phone.insets.top;
    for (const auto& [path, node] : nodes) {
      // A plain prefix test, so the root itself is checked along with what lies below it.
      if (path.rfind(root, 0) != 0) continue;
      SCOPED_TRACE(what + ": " + path);
      const float top = node.y + node.h;
      if (node.Component("Button")) {
        // The shorter side decides, so a wide but flat button still fails.
        EXPECT_GE(std::min(node.w, node.h), kMinButtonPt - 0.5f) << "a button a thumb can hit";
        EXPECT_LE(top, safeTop + 0.5f) << "a button under the notch";
        EXPECT_GE(node.x, -0.5f);
        EXPECT_LE(node.x + node.w, static_cast<float>(phone.width) + 0.5f);
      }
      const json* text = node.Component("Text");
      if (!text || (*text)["text"].get<std::string>().empty()) continue;
      const engine::Color colour = ColorOf((*text)["color"]);
      if (colour.a < 0.01f) continue;  // a faded-out flash
      // Font sizes are in canvas units, and the canvas scale turns them into points: at a scale of
      // 0.5, a size of 22 is just the 11 points required.
      EXPECT_GE((*text)["fontSize"].get<float>() * canvasScale, kMinTextPt - 0.05f)
          << "text too small to read";
      const json* panel = PanelOf(nodes, path);
      if (panel) {
        const engine::Color behind = ColorOf((*panel)["color"]);
        // A see-through panel is judged over the darkest and the lightest scene.
        for (engine::Color scene : {Hex("#000000"), Hex("#FFFFFF")})
          EXPECT_GE(Contrast(colour, Over(behind, scene)), kMinContrast);
      } else {
        // With no panel the label has to read against every colour of the scene, as it may stand
        // over any of them.
        for (engine::Color under : scene) EXPECT_GE(Contrast(colour, under), kMinContrast);
      }
    }
  }

  void SetUp() override {
    GameFixture::SetUp();
    const Phone phone = GetParam();
    // The size and insets come before Launch, so the canvas is laid out for this phone from its
    // first frame. The scale is read only after the frames have run.
    engine::Screen::SetSize(phone.width, phone.height);
    engine::Screen::SetSafeInsets(phone.insets);
    Launch();
    Frames(200);
    canvasScale = Get<engine::Canvas>("Canvas")->scaleFactor();
  }

  // The frames after closing and after opening let each change reach the layout before anything is
  // measured. The window's object is made active before TurnOn, since it may be inactive.
  void OpenOnly(const std::string& path) {
    for (engine::Window* w : runtime->scene().FindObjectsOfType<engine::Window>(true)) w->TurnOff();
    Frames(30);
    auto* window = Get<engine::Window>(path);
    window->gameObject().SetActive(true);
    window->TurnOn();
    Frames(30);
  }

  // One shop's window: rows the money cannot buy are not pressable (and look
  // so), the rows follow money that arrives while the window is open, and a
  // row bought to its limit shows its badge; the labels keep their text.
  template <class Shop>
  void CheckShop(Shop& shop, const std::string& window, const std::vector<int32_t>& prices,
                 const std::vector<engine::Ref<engine::Button>>& buttons, const char* rowName,
                 int32_t limit, void (Shop::*buy)(int32_t)) {
    SCOPED_TRACE(window);
    auto* data = Asset<RD_IdleData>("RD_IdleData");
    OpenOnly(window);
    ASSERT_GE(buttons.size(), 2u);
    // The prices are a reference to the shop's live list, which buying can change, so the opening
    // prices are copied for the comparisons made before any purchase.
    const std::vector<int32_t> start(prices.begin(), prices.end());
    // Only the first two rows are compared. With prices of 100 and 500, the money tried is 0, 100
    // and 101, and the first row must open only at 101.
    const int32_t cheapest = *std::min_element(start.begin(), start.begin() + 2);
    // Exactly the cheapest price is not enough: a purchase needs more.
    for (const double money :
         {0.0, static_cast<double>(cheapest), static_cast<double>(cheapest) + 1.0}) {
      data->moneyAmountDouble = money;
      Frames(1);
      for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->interactable, money > start[i]) << "row " << i << " at $" << money;
        EXPECT_EQ(shop.priceTexts[i]->text, "$" + std::to_string(start[i]));
      }
    }
    data->moneyAmountDouble = 2e9;
    // Buys through the shop's own method, not by pressing the button, until row 0 is at its limit.
    for (int32_t k = 0; k < limit; ++k) (shop.*buy)(0);
    Frames(1);
    const std::string rows = engine::SceneWriteContext::PathOf(shop.ShopContainer->gameObject());
    // There is still money, as row 1 staying open shows, so it is the limit that closes row 0. Row
    // 1 also proves that the badge belongs to a single row.
    EXPECT_FALSE(buttons[0]->interactable) << "a full row";
    EXPECT_TRUE(buttons[1]->interactable);
    EXPECT_TRUE(Find(rows + "/" + rowName + "0/Max")->activeInHierarchy());
    EXPECT_FALSE(Find(rows + "/" + rowName + "1/Max")->activeInHierarchy());
    EXPECT_EQ(shop.statusTexts[0]->text, "x" + std::to_string(limit));
    // The label must follow the live price after the purchases, not the copy taken at the start.
    EXPECT_EQ(shop.priceTexts[0]->text, "$" + std::to_string(prices[0]));
    CheckUnder(window, "a full row");
  }

  // Belongs to the canvas of the open scene, so it has to be read again after another scene is
  // opened.
  float canvasScale = 1.0f;
};

TEST_P(ScreenLayoutTest, TheIslandLeavesTheLowerScreenToTheThumb) {
  const Phone phone = GetParam();
  for (engine::Window* w : runtime->scene().FindObjectsOfType<engine::Window>(true)) w->TurnOff();
  Frames(30);
  CheckUnder("Canvas", "island");
  // On the tall phone the line is at 0.45 * 844 = 379.8 points from the bottom, and a button must
  // begin at or above it, less half a point.
  const float thumbLine = 0.45f * static_cast<float>(phone.height);
  for (const auto& [path, node] : Dump()) {
    if (path.rfind("Canvas", 0) == 0 && node.Component("Button")) {
      EXPECT_GE(node.y, thumbLine - 0.5f) << path << " sits where the thumb walks";
    }
  }
  // The counters fit six digits (bold digits are about 0.7 of the font size wide).
  for (const char* pill : {"Coins", "Wood", "Scrap", "Berries", "Juice"}) {
    const std::string count = std::string("Canvas/TopBar/Resources/") + pill + "/Count";
    auto* text = Get<engine::Text>(count);
    const float width = Get<engine::RectTransform>(count)->rect().width;
    // Six digits at font size 20 need 6 * 0.7 * 20 = 84 units, so the label's rectangle must be at
    // least that wide.
    EXPECT_LE(6 * 0.7f * static_cast<float>(text->fontSize), width) << pill;
  }
  // The stick reads against sand.
  const engine::Color ring = Hex("#F2D49B");
  // The stick is see-through, so it is blended over the sand before the two are compared. As a
  // shape and not text, it is held to a lower ratio than the labels.
  const engine::Color stick = Get<engine::Image>("Canvas/Joystick/Background")->color;
  EXPECT_GE(Contrast(Over(stick, ring), ring), 3.0f);
}

TEST_P(ScreenLayoutTest, EveryWindowFitsAndReads) {
  const auto windows = runtime->scene().FindObjectsOfType<engine::Window>(true);
  // Guards the loop below: a search that found few windows or none would otherwise pass without
  // checking them.
  ASSERT_GE(windows.size(), 8u);
  for (engine::Window* w : windows) {
    // Each window is opened alone, so the others can neither cover it nor add to what is measured.
    for (engine::Window* other : windows) other->TurnOff();
    Frames(30);
    w->gameObject().SetActive(true);
    w->TurnOn();
    Frames(30);
    const std::string path = engine::SceneWriteContext::PathOf(w->gameObject());
    CheckUnder(path, "window");
    const auto nodes = Dump();
    // The lookup throws if the window is not shown, which fails the test instead of skipping the
    // window.
    const Node& box = nodes.at(path);
    EXPECT_GE(box.x, 0.0f) << path;
    EXPECT_LE(box.x + box.w, static_cast<float>(GetParam().width)) << path;
    EXPECT_LE(box.y + box.h, static_cast<float>(GetParam().height) - GetParam().insets.top) << path;
  }
}

TEST_P(ScreenLayoutTest, ShopRowsShowWhatCanBeBoughtAndWhatIsFull) {
  auto* build = Get<Build>("Build");
  // A build row is full when each of its prefab's points holds a building, so the limit is the
  // number of points of the first item, the row that CheckShop fills.
  CheckShop(*build, "Canvas/BuildWindow", build->rd_Build->buildPrices, build->buildButtons,
            "BuildButton_",
            static_cast<int32_t>(build->cd_Build->buildItems[0].itemPrefab.objPoints.size()),
            &Build::BuildButton);
  // The same checks run on the research rows, whose limit is a fixed top level.
  auto* upgrade = Get<Upgrade>("Upgrade");
  CheckShop(*upgrade, "Canvas/UpgradeWindow", upgrade->rd_Upgrade->upgradePrices,
            upgrade->upgradeButtons, "UpgradeButton_", Upgrade::kMaxLevel,
            &Upgrade::ResearchButton);
}

TEST_P(ScreenLayoutTest, TheWorldWindowShowsEachPriceAndTheOwnedWorld) {
  auto* data = Asset<RD_IdleData>("RD_IdleData");
  const std::vector<int32_t> prices = Asset<CD_WorldData>("CD_WorldData")->worldPrices;
  ASSERT_GE(prices.size(), 2u);
  auto* manager = Get<WorldManager>("WorldManager");
  OpenOnly("Canvas/WorldWindow");
  auto* price = Get<engine::Text>("Canvas/WorldWindow/Price");
  engine::GameObject* owned = Find("Canvas/WorldWindow/Owned");
  EXPECT_EQ(price->text, "$" + std::to_string(prices[0]));
  EXPECT_TRUE(owned->activeInHierarchy()) << "the world the game starts on";
  CheckUnder("Canvas/WorldWindow", "owned");
  // Steps to the next world without buying it, so the price changes and the owned badge goes.
  manager->ButtonAction(1);
  Frames(1);
  EXPECT_EQ(price->text, "$" + std::to_string(prices[1]));
  EXPECT_FALSE(owned->activeInHierarchy());
  EXPECT_EQ(Get<engine::Text>("Canvas/WorldWindow/Profit")->text, "x2") << "the profit label stays";
  // One more than the price, in line with the shops, where the exact price is not enough.
  data->moneyAmountDouble = prices[1] + 1.0;
  manager->PurchaseButtonAction();
  Frames(1);
  EXPECT_EQ(data->WorldLevel, 1);
  EXPECT_TRUE(owned->activeInHierarchy());
  manager->ButtonAction(-1);
  Frames(1);
  EXPECT_FALSE(owned->activeInHierarchy()) << "the first world is no longer the owned one";
}

// Labels without a panel are judged over each world's own ground and sea, and
// the race's HUD over its sky.
TEST_P(ScreenLayoutTest, EveryWorldThemeAndTheRaceKeepTheirTextReadable) {
  for (engine::Window* w : runtime->scene().FindObjectsOfType<engine::Window>(true)) w->TurnOff();
  auto* data = Asset<RD_IdleData>("RD_IdleData");
  auto* manager = Get<WorldManager>("WorldManager");
  for (size_t k = 0; k < manager->worldObjects.size(); ++k) {
    // The slider and the world level are set together before SetWorld, so each theme is shown
    // without being paid for.
    manager->slider = static_cast<int32_t>(k);
    data->WorldLevel = manager->slider;
    manager->SetWorld();
    Frames(30);
    const std::string root = engine::SceneWriteContext::PathOf(*manager->worldObjects[k]);
    std::vector<engine::Color> scene = kScene;
    // The colours of the world's own parts join the common scene colours, so a label without a
    // panel must read over both.
    for (engine::Transform* part : manager->worldObjects[k]->transform().children())
      if (auto* r = part->gameObject().GetComponent<engine::MeshRenderer>())
        scene.push_back(r->color);
    // If no part had a renderer, the check would fall back on the common colours and say nothing
    // about this theme.
    ASSERT_GT(scene.size(), kScene.size()) << root << " has no ground";
    CheckUnder("Canvas", root, scene);
  }
  // The race replaces the island's scene, so nothing found in the island is used from here on and
  // the canvas scale is read afresh.
  LoadContent();
  Open("Race");
  Frames(120);
  canvasScale = Get<engine::Canvas>("Canvas")->scaleFactor();
  CheckUnder("Canvas", "race");
}

// The goal taken round the player: wherever the marker stands at the edge, it
// covers no button and nothing of the top bar.
TEST_P(ScreenLayoutTest, TheGoalMarkerKeepsOffTheTopBarAndTheButtons) {
  for (engine::Window* w : runtime->scene().FindObjectsOfType<engine::Window>(true)) w->TurnOff();
  Frames(30);
  const auto first = FindNextGoal(runtime->scene());
  ASSERT_TRUE(first.has_value());
  engine::GameObject* station = first->station;
  // With the other sources off, the chosen goal stays the next one even when it is moved far away.
  for (GoalSource* source : runtime->scene().FindObjectsOfType<GoalSource>())
    if (&source->gameObject() != station) source->SetEnabled(false);
  const engine::Vec3 player = Find("Player")->transform().position();
  int shown = 0;
  for (int step = 0; step < 24; ++step) {
    const float a = glm::two_pi<float>() * static_cast<float>(step) / 24.0f;
    // Walks the goal round the player in 24 steps of 15 degrees at 45 units; step 6, a quarter
    // turn, puts it straight along z. The player stands still, so one reading of its position
    // serves all steps.
    station->transform().SetPosition(player + 45.0f * engine::Vec3{std::cos(a), 0, std::sin(a)});
    Frames(2);
    const auto nodes = Dump();
    const auto marker = nodes.find("Canvas/GoalMarker");
    // No marker in the dump means it is hidden at this step, so there is nothing to compare.
    if (marker == nodes.end()) continue;
    ++shown;
    for (const auto& [path, node] : nodes) {
      const bool control = path.rfind("Canvas/", 0) == 0 && node.Component("Button");
      const bool bar = path.rfind("Canvas/TopBar/", 0) == 0 && node.Component("Image");
      if (control || bar) {
        EXPECT_FALSE(Overlap(marker->second, node)) << path << " under the marker, step " << step;
      }
    }
  }
  // Without this floor, a marker that never appeared would pass every overlap check.
  EXPECT_GE(shown, 12) << "the goal was meant to be off screen most of the way round";
}

// Each test above runs once per phone. The phone's name becomes part of the test's name, so it
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenLayoutTest,
                         ::testing::Values(Phone{"Tall", 390, 844, {0, 47, 0, 34}},
                                           Phone{"Wide", 430, 932, {0, 59, 0, 34}},
                                           Phone{"Desktop", 540, 960, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
