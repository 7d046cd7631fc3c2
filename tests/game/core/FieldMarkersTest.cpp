// The fields an inspector shows read-only, as the type registry describes them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"

namespace {

std::set<std::string> ReadOnlyFields(const engine::TypeRegistry& registry, const char* type) {
  const auto* entry = registry.Find(type);
  EXPECT_NE(entry, nullptr) << type;
  std::set<std::string> out;
  if (entry) {
    for (const engine::FieldInfo& f : entry->fields) {
      if (f.readOnly) out.insert(f.name);
    }
  }
  return out;
}

TEST(FieldMarkersTest, ShowOnlyFieldsAreReadOnlyInTheDescription) {
  engine::TypeRegistry registry;
  RegisterContentTypes(registry);

  // Every flag of the preferences, and nothing else of theirs.
  const auto* prefs = registry.Find("GamePreferences");
  ASSERT_NE(prefs, nullptr);
  EXPECT_EQ(prefs->fields.size(), 21u);
  EXPECT_EQ(ReadOnlyFields(registry, "GamePreferences").size(), 21u);
  EXPECT_EQ(ReadOnlyFields(registry, "Build"), std::set<std::string>{"buildObjectsLength"});
  EXPECT_EQ(ReadOnlyFields(registry, "Upgrade"), std::set<std::string>{"upgradeObjectsLength"});
  EXPECT_EQ(ReadOnlyFields(registry, "WorldManager"), std::set<std::string>{"slider"});
  EXPECT_TRUE(ReadOnlyFields(registry, "IdleManager").empty());
  // Run-time state is told apart too.
  bool runtime = false;
  for (const auto& f : registry.Find("IntVariable")->fields)
    if (f.name == "_originalValue") runtime = f.runtime && !f.readOnly;
  EXPECT_TRUE(runtime);
}

}  // namespace
