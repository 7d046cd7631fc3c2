// Every type the game registers is used by the built-in content at least once:
// a component or data asset no content file names is dead weight or a missing
// piece of the island.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"

namespace {

std::set<std::string> Split(const std::string& names) {
  std::set<std::string> out;
  std::stringstream in(names);
  std::string name;
  while (std::getline(in, name, ',')) {
    name.erase(0, name.find_first_not_of(' '));
    if (!name.empty() && name != "none") out.insert(name);
  }
  return out;
}

// Types whose zones or camera states the island does not place yet (the
// arena, cliff and garage; the alternative camera states). A new type is never
// added here: its content comes with it.
const std::set<std::string> kNotPlacedYet = {"BasicCameraRotation",
                                             "CannonController",
                                             "CheckPointEvent",
                                             "ColorVariable",
                                             "DrawProjection",
                                             "Enemy",
                                             "EnemyBullet",
                                             "EnemyHp",
                                             "QuaternionVariable",
                                             "Screenshake",
                                             "Tower",
                                             "TowerBullet",
                                             "TowerHP",
                                             "TowerTrigger",
                                             "TransformVariable",
                                             "TrapMove",
                                             "VehicleManager",
                                             "WaveSpawn"};

TEST(ContentUsageTest, EveryRegisteredGameTypeIsUsedByTheBuiltInContent) {
  engine::TypeRegistry registry;
  RegisterGameTypes(registry);
  std::set<std::string> types = Split(registry.Names(true));
  for (const std::string& asset : Split(registry.Names(false))) types.insert(asset);
  ASSERT_FALSE(types.empty());

  std::set<std::string> used;
  const std::regex typeField(R"re("type"\s*:\s*"([A-Za-z0-9_]+)")re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DRIFTWOOD_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    for (std::sregex_iterator it(text.begin(), text.end(), typeField), end; it != end; ++it)
      used.insert((*it)[1]);
  }
  std::string unused, waiting;
  for (const std::string& type : types) {
    if (used.contains(type)) continue;
    std::string& list = kNotPlacedYet.contains(type) ? waiting : unused;
    list += (list.empty() ? "" : ", ") + type;
  }
  if (!waiting.empty()) std::cout << "not placed on the island yet: " << waiting << "\n";
  EXPECT_EQ(unused, "") << "registered game types no content file uses";
}

}  // namespace
