// cmake --install lays the game out as a desktop expects, and the installed
// binary plays the content installed beside it, not the source tree's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(InstallTest, TheInstalledGameFindsItsContentRelativeToItself) {
  testsupport::TempDir prefix;
  const std::string install = "cmake --install " + std::string(DRIFTWOOD_BUILD_DIR) + " --prefix " +
                              prefix.path().string() + " > /dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0) << install;
  for (const char* file :
       {"bin/driftwood", "share/driftwood/content/project.json",
        "share/driftwood/content/scenes/Island.json", "share/applications/driftwood.desktop",
        "share/icons/hicolor/scalable/apps/driftwood.svg"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  }
  std::ifstream desktop(prefix / "share/applications/driftwood.desktop");
  const std::string entry(std::istreambuf_iterator<char>(desktop), {});
  EXPECT_NE(entry.find("Exec=driftwood"), std::string::npos);
  EXPECT_NE(entry.find("Icon=driftwood"), std::string::npos);

  // Point the installed project at a scene that is not there: only a binary
  // reading the installed content can fail on it.
  std::ofstream(prefix / "share/driftwood/content/project.json")
      << R"({"tags": [], "layers": {}, "startScene": "Gone", "scenes": []})";
  const std::string run = (prefix / "bin/driftwood").string() + " --headless --frames 1 --prefs " +
                          (prefix / "prefs.json").string() + " > " + (prefix / "out.txt").string() +
                          " 2>&1";
  EXPECT_NE(std::system(run.c_str()), 0);
  std::ifstream out(prefix / "out.txt");
  const std::string text(std::istreambuf_iterator<char>(out), {});
  EXPECT_NE(text.find("Gone"), std::string::npos) << text;
}

}  // namespace
