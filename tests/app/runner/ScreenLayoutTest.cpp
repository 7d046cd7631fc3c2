// The island's UI on real phone sizes, read from the state dump's screen
// rectangles: every text and button big enough for a thumb and an eye, text on a
// panel it can be read against, the lower screen left to the joystick, and every
// window inside the screen and clear of the notch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/runner/StateDump.h"
#include "engine/assets/ContentWriteContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "tests/game/GameFixture.h"

namespace {

using nlohmann::json;

struct Phone {
  const char* name;
  int width, height;  // points: one screen pixel per point here
  engine::ScreenInsets insets;
};

constexpr float kMinTextPt = 11.0f;
constexpr float kMinButtonPt = 44.0f;
constexpr float kMinContrast = 4.5f;

float Channel(float c) {
  return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(engine::Color c) {
  return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}
float Contrast(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
engine::Color Over(engine::Color top, engine::Color under) {
  const float a = top.a;
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
          top.b * a + under.b * (1 - a), 1.0f};
}
engine::Color Hex(const std::string& s) {
  auto at = [&](size_t i) {
    return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
  };
  return {at(1), at(3), at(5), s.size() >= 9 ? at(7) : 1.0f};
}

engine::Color ColorOf(const json& v) {
  if (v.is_string()) return Hex(v);
  return {v[0], v[1], v[2], v[3]};
}

// What the island shows behind a label that has no panel: sand, grass, water.
const std::vector<engine::Color> kScene = {Hex("#F2D49B"), Hex("#7BC47F"), Hex("#2EC4D6"),
                                           Hex("#1B8DB5")};

struct Node {
  json object;
  float x, y, w, h;
  const json* Component(const std::string& type) const {
    for (const json& c : object["components"])
      if (c["type"] == type && c["enabled"] == true) return &c["fields"];
    return nullptr;
  }
};

class ScreenLayoutTest : public gametest::GameFixture, public ::testing::WithParamInterface<Phone> {
 protected:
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
  void CheckUnder(const std::string& root, const std::string& what) {
    const Phone phone = GetParam();
    const auto nodes = Dump();
    const float safeTop = static_cast<float>(phone.height) - phone.insets.top;
    for (const auto& [path, node] : nodes) {
      if (path.rfind(root, 0) != 0) continue;
      SCOPED_TRACE(what + ": " + path);
      const float top = node.y + node.h;
      if (node.Component("Button")) {
        EXPECT_GE(std::min(node.w, node.h), kMinButtonPt - 0.5f) << "a button a thumb can hit";
        EXPECT_LE(top, safeTop + 0.5f) << "a button under the notch";
        EXPECT_GE(node.x, -0.5f);
        EXPECT_LE(node.x + node.w, static_cast<float>(phone.width) + 0.5f);
      }
      const json* text = node.Component("Text");
      if (!text || (*text)["text"].get<std::string>().empty()) continue;
      const engine::Color colour = ColorOf((*text)["color"]);
      if (colour.a < 0.01f) continue;  // a faded-out flash
      EXPECT_GE((*text)["fontSize"].get<float>() * canvasScale, kMinTextPt - 0.05f)
          << "text too small to read";
      const json* panel = PanelOf(nodes, path);
      if (panel) {
        const engine::Color behind = ColorOf((*panel)["color"]);
        // A see-through panel is judged over the darkest and the lightest scene.
        for (engine::Color scene : {Hex("#000000"), Hex("#FFFFFF")})
          EXPECT_GE(Contrast(colour, Over(behind, scene)), kMinContrast);
      } else {
        for (engine::Color scene : kScene) EXPECT_GE(Contrast(colour, scene), kMinContrast);
      }
    }
  }

  void SetUp() override {
    GameFixture::SetUp();
    const Phone phone = GetParam();
    engine::Screen::SetSize(phone.width, phone.height);
    engine::Screen::SetSafeInsets(phone.insets);
    Launch();
    Frames(200);
    canvasScale = Get<engine::Canvas>("Canvas")->scaleFactor();
  }

  float canvasScale = 1.0f;
};

TEST_P(ScreenLayoutTest, TheIslandLeavesTheLowerScreenToTheThumb) {
  const Phone phone = GetParam();
  for (engine::Window* w : runtime->scene().FindObjectsOfType<engine::Window>(true)) w->TurnOff();
  Frames(30);
  CheckUnder("Canvas", "island");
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
    EXPECT_LE(6 * 0.7f * static_cast<float>(text->fontSize), width) << pill;
  }
  // The stick reads against sand.
  const engine::Color ring = Hex("#F2D49B");
  const engine::Color stick = Get<engine::Image>("Canvas/Joystick/Background")->color;
  EXPECT_GE(Contrast(Over(stick, ring), ring), 3.0f);
}

TEST_P(ScreenLayoutTest, EveryWindowFitsAndReads) {
  const auto windows = runtime->scene().FindObjectsOfType<engine::Window>(true);
  ASSERT_GE(windows.size(), 8u);
  for (engine::Window* w : windows) {
    for (engine::Window* other : windows) other->TurnOff();
    Frames(30);
    w->gameObject().SetActive(true);
    w->TurnOn();
    Frames(30);
    const std::string path = engine::SceneWriteContext::PathOf(w->gameObject());
    CheckUnder(path, "window");
    const auto nodes = Dump();
    const Node& box = nodes.at(path);
    EXPECT_GE(box.x, 0.0f) << path;
    EXPECT_LE(box.x + box.w, static_cast<float>(GetParam().width)) << path;
    EXPECT_LE(box.y + box.h, static_cast<float>(GetParam().height) - GetParam().insets.top) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenLayoutTest,
                         ::testing::Values(Phone{"Tall", 390, 844, {0, 47, 0, 34}},
                                           Phone{"Wide", 430, 932, {0, 59, 0, 34}},
                                           Phone{"Desktop", 540, 960, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
