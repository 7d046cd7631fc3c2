// The include rules of the tree, read from the sources: engine modules include
// each other one way only (no cycle, of two modules or more), and so do game
// modules; reflection
// includes no other engine module, no engine module includes the frame runner,
// the engine never includes the game, the game never the app, and the game has
// no header that includes every game module.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// One quoted include: the file that makes it (relative to the root) and the path it names.
struct Include {
  std::string file;
  std::string target;
};

std::vector<Include> IncludesUnder(const fs::path& root, const std::string& folder) {
  static const std::regex line(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> out;
  if (!fs::is_directory(root / folder)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    const std::string file = fs::relative(entry.path(), root).generic_string();
    for (std::string text; std::getline(in, text);) {
      std::smatch m;
      if (std::regex_search(text, m, line)) out.push_back({file, m[1]});
    }
  }
  return out;
}

// The module of "engine/<module>/..." or "game/<module>/...", or "" for other paths
// (and for files directly under engine/ or game/, which sit above every module).
std::string ModuleOf(const std::string& path, const std::string& layer) {
  if (path.rfind(layer + "/", 0) != 0) return "";
  const auto rest = path.substr(layer.size() + 1);
  const auto slash = rest.find('/');
  return slash == std::string::npos ? "" : rest.substr(0, slash);
}

// module -> module it includes -> one file that does.
using Arrows = std::map<std::string, std::map<std::string, std::string>>;

// Cycles: a module that reaches itself through the arrows, named once per cycle
// by the path found from its smallest member.
void Cycles(Arrows& arrows, const std::string& layer, std::vector<std::string>& out) {
  std::set<std::string> reported;
  for (const auto& [start, _] : arrows) {
    std::map<std::string, std::string> cameFrom;
    std::vector<std::string> stack{start};
    bool found = false;
    while (!stack.empty() && !found) {
      const auto at = stack.back();
      stack.pop_back();
      for (const auto& [next, file] : arrows[at]) {
        if (next == start) {
          cameFrom[start] = at;
          found = true;
          break;
        }
        if (next > start && !cameFrom.count(next)) {
          cameFrom[next] = at;
          stack.push_back(next);
        }
      }
    }
    if (!found) continue;
    std::vector<std::string> cycle{start};
    for (auto at = cameFrom[start]; at != start; at = cameFrom[at])
      cycle.insert(cycle.begin() + 1, at);
    std::string text = layer + " modules include each other:";
    for (size_t i = 0; i < cycle.size(); ++i) {
      const auto& from = cycle[i];
      const auto& to = cycle[(i + 1) % cycle.size()];
      text += " " + from + " -> " + to + " (" + arrows[from][to] + ")";
    }
    if (reported.insert(text).second) out.push_back(text);
  }
}

// Every breach of the rules, one line each, naming the files.
std::vector<std::string> Breaches(const fs::path& root) {
  std::vector<std::string> out;
  const auto engine = IncludesUnder(root, "engine");
  const auto game = IncludesUnder(root, "game");

  Arrows arrows;
  for (const auto& inc : engine) {
    const auto from = ModuleOf(inc.file, "engine");
    const auto to = ModuleOf(inc.target, "engine");
    if (inc.target.rfind("game/", 0) == 0 || inc.target.rfind("app/", 0) == 0)
      out.push_back(inc.file + " includes " + inc.target + ": the engine never includes " +
                    "the game or the app");
    if (from.empty() || to.empty() || from == to) continue;
    arrows[from].emplace(to, inc.file);
    if (from == "reflect")
      out.push_back(inc.file + " includes " + inc.target +
                    ": engine/reflect includes no other engine module");
    if (to == "runtime")
      out.push_back(inc.file + " includes " + inc.target +
                    ": only code above the engine modules reaches the frame runner (see "
                    "engine/runtime/Runtime.h)");
  }

  Cycles(arrows, "engine", out);

  // Game: modules one way too; never the app; no header that includes a header
  // of every game module.
  Arrows gameArrows;
  std::set<std::string> gameModules;
  std::map<std::string, std::set<std::string>> modulesIncludedBy;
  for (const auto& inc : game) {
    const auto from = ModuleOf(inc.file, "game");
    const auto to = ModuleOf(inc.target, "game");
    if (!from.empty()) gameModules.insert(from);
    if (inc.target.rfind("app/", 0) == 0)
      out.push_back(inc.file + " includes " + inc.target + ": the game never includes the app");
    if (!from.empty() && !to.empty() && from != to) gameArrows[from].emplace(to, inc.file);
    if (!to.empty() && inc.file.ends_with(".h")) modulesIncludedBy[inc.file].insert(to);
  }
  Cycles(gameArrows, "game", out);
  for (const auto& [file, modules] : modulesIncludedBy) {
    if (gameModules.size() >= 3 && modules == gameModules)
      out.push_back(file + " includes every game module: include what each file needs instead");
  }
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(StructureTest, TheTreeKeepsItsIncludeRules) {
  const auto breaches = Breaches(DRIFTWOOD_SOURCE_DIR);
  EXPECT_TRUE(breaches.empty()) << Joined(breaches);
}

// The checker itself, on small trees that break each rule once.
TEST(StructureTest, NamesEachBrokenRule) {
  testsupport::TempDir tree;
  Write(tree / "engine/scene/Scene.cpp", "#include \"engine/physics/World.h\"\n");
  Write(tree / "engine/physics/World.h", "#include \"engine/scene/Scene.h\"\n");
  Write(tree / "engine/ui/Button.h", "#include \"engine/render/Image.h\"\n");
  Write(tree / "engine/render/Image.h", "#include \"engine/tween/Fade.h\"\n");
  Write(tree / "engine/tween/Fade.h", "  #  include \"engine/ui/Button.h\"\n");
  Write(tree / "engine/reflect/Reflect.h", "#include \"engine/math/Math.h\"\n");
  Write(tree / "engine/log/Debug.cpp", "#include \"game/core/Player.h\"\n");
  Write(tree / "engine/audio/Source.cpp", "#include \"engine/runtime/Runtime.h\"\n");
  Write(tree / "game/core/Player.h", "#include \"app/runner/Script.h\"\n");
  Write(tree / "game/shop/Shop.h", "#include \"game/core/Player.h\"\n");
  Write(tree / "game/core/Hub.cpp", "#include \"game/shop/Shop.h\"\n");
  Write(tree / "game/all/All.h",
        "#include \"game/all/A.h\"\n#include \"game/core/Player.h\"\n"
        "#include \"game/shop/Shop.h\"\n");

  const auto text = Joined(Breaches(tree.path()));
  EXPECT_NE(text.find("engine modules include each other: physics -> scene "
                      "(engine/physics/World.h) scene -> physics (engine/scene/Scene.cpp)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("render -> tween (engine/render/Image.h) tween -> ui "
                      "(engine/tween/Fade.h) ui -> render (engine/ui/Button.h)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("engine/reflect/Reflect.h includes engine/math/Math.h: engine/reflect"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("engine/log/Debug.cpp includes game/core/Player.h"), std::string::npos)
      << text;
  EXPECT_NE(text.find("engine/audio/Source.cpp includes engine/runtime/Runtime.h: only code"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("game/core/Player.h includes app/runner/Script.h"), std::string::npos)
      << text;
  EXPECT_NE(text.find("game modules include each other: core -> shop (game/core/Hub.cpp) "
                      "shop -> core (game/shop/Shop.h)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("game/all/All.h includes every game module"), std::string::npos) << text;
  EXPECT_EQ(text.find("game/shop/Shop.h includes every"), std::string::npos) << text;
}

TEST(StructureTest, OneWayArrowsAndFilesAboveTheModulesPass) {
  testsupport::TempDir tree;
  Write(tree / "engine/scene/Scene.h", "#include \"engine/reflect/Reflect.h\"\n");
  Write(tree / "engine/physics/World.h", "#include \"engine/scene/Scene.h\"\n");
  Write(tree / "engine/EngineTypes.cpp", "#include \"engine/physics/World.h\"\n");
  Write(tree / "engine/runtime/Runtime.h", "#include \"engine/scene/Scene.h\"\n");
  Write(tree / "engine/reflect/Reflect.h", "#include \"engine/reflect/Asset.h\"\n");
  Write(tree / "game/shop/Shop.h", "#include \"game/core/Player.h\"\n");
  Write(tree / "game/core/Player.cpp", "#include \"game/core/Player.h\"\n");
  Write(tree / "game/GameTypes.cpp", "#include \"game/shop/Register.h\"\n");
  EXPECT_EQ(Joined(Breaches(tree.path())), "");
}

}  // namespace
