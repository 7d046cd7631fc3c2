// Pictures of the game compared with the references in tests/screenshots/.
//
// Tolerance: a pixel differs when one of its channels is off by more than 40 of
// 255; a picture passes while at most 1.5 % of its pixels differ, which absorbs
// the software renderer's rounding between machines but not a missing panel,
// label or object. On a failure the test writes NAME.png (what was drawn) and
// NAME.diff.png (differences in red over a faded copy) in the build folder's
// screenshots/ and names them. DRIFTWOOD_UPDATE_SCREENSHOTS=1 (scripts/
// update-screenshots) writes the references instead.

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  bool Load(const fs::path& file) {
    int n = 0;
    unsigned char* p = stbi_load(file.string().c_str(), &width, &height, &n, 4);
    if (!p) return false;
    rgba.assign(p, p + static_cast<size_t>(width) * height * 4);
    stbi_image_free(p);
    return true;
  }
};

struct Case {
  const char* name;
  int frames;
  const char* actions;  // the script's action list
};

// After the splash (2.5 s) the island is playable; windows take 0.2 s to open.
const Case kCases[] = {
    {"splash", 40, ""},
    {"island", 200, ""},
    {"build_window", 200, R"({"frame": 170, "tap": "Canvas/Menu/Build"})"},
    {"research_window", 200, R"({"frame": 170, "tap": "Canvas/Menu/Research"})"},
    {"world_window", 200, R"({"frame": 170, "tap": "Canvas/Menu/Worlds"})"},
    {"settings_window", 200, R"({"frame": 170, "tap": "Canvas/Menu/Settings"})"},
    // At the market's door: the sell panel over the scene, the idle button below it.
    {"market", 220, R"({"frame": 170, "place": "Player", "position": [4.5, 0.02, -5.6]})"},
    // On the cliff, its platform bought: the cannon's fire button and aim line.
    {"cliff", 230,
     R"({"frame": 160, "call": "Cliff/Platform:PurchasableItem.OnPurchased"},
        {"frame": 170, "place": "Player", "position": [-3, 0.1, 16]})"},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class ScreenshotTest : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenshotTest, MatchesItsReference) {
  const Case& c = GetParam();
  testsupport::TempDir dir;
  const fs::path out = fs::path(DRIFTWOOD_BUILD_DIR) / "screenshots";
  fs::create_directories(out);
  const fs::path picture = out / (std::string(c.name) + ".png");
  const fs::path diff = out / (std::string(c.name) + ".diff.png");
  const fs::path reference =
      fs::path(DRIFTWOOD_SOURCE_DIR) / "tests" / "screenshots" / (std::string(c.name) + ".png");
  fs::remove(diff);
  std::ofstream(dir / "script.json") << "{\"actions\": [" << c.actions << "]}";
  // A returning player: the first launch's tutorial pages stay closed.
  std::ofstream(dir / "prefs.json") << R"({"ints": {"HasPlayed": 1}})";
  const std::string command =
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(DRIFTWOOD_BINARY) +
      " --screenshot " + picture.string() + " --size 360 640 --frames " + std::to_string(c.frames) +
      " --script " + (dir / "script.json").string() + " --prefs " + (dir / "prefs.json").string() +
      " > " + (dir / "log.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0)
      << command << "\n"
      << std::string(std::istreambuf_iterator<char>(std::ifstream(dir / "log.txt").rdbuf()), {});

  Picture actual, expected;
  ASSERT_TRUE(actual.Load(picture)) << picture;
  if (const char* update = std::getenv("DRIFTWOOD_UPDATE_SCREENSHOTS"); update && *update == '1') {
    fs::create_directories(reference.parent_path());
    fs::copy_file(picture, reference, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "reference written: " << reference;
  }
  ASSERT_TRUE(expected.Load(reference)) << "no reference " << reference << " (drawn: " << picture
                                        << "; scripts/update-screenshots writes the references)";
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);

  std::vector<unsigned char> marked(actual.rgba.size());
  size_t differing = 0;
  for (size_t i = 0; i < actual.rgba.size(); i += 4) {
    int worst = 0;
    for (int k = 0; k < 3; ++k)
      worst = std::max(worst, std::abs(actual.rgba[i + k] - expected.rgba[i + k]));
    const bool off = worst > 40;
    differing += off;
    for (int k = 0; k < 3; ++k) marked[i + k] = static_cast<unsigned char>(actual.rgba[i + k] / 4);
    if (off) marked[i] = 255;
    marked[i + 3] = 255;
  }
  const double fraction = static_cast<double>(differing) / (actual.rgba.size() / 4);
  if (fraction > 0.015) {
    stbi_write_png(diff.string().c_str(), actual.width, actual.height, 4, marked.data(),
                   actual.width * 4);
    ADD_FAILURE() << c.name << ": " << fraction * 100 << " % of the pixels differ from "
                  << reference << " (at most 1.5 % may). Drawn: " << picture
                  << ", differences: " << diff
                  << ". If the change is meant, scripts/update-screenshots.";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
