// Every type the game registers is used by the built-in content at least once:
// a component or data asset no content file names is dead weight or a missing
// piece of the island.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "engine/reflect/Asset.h"
#include "engine/scene/Component.h"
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

// The registered types no content file names, split by why: a component no
// placed component derives from, an asset some field could link, and assets
// no field of any type can link (offered to designers' hooks, not a gap).
struct Usage {
  std::string unused, unlinkable;
};

Usage FindUnused(const engine::TypeRegistry& registry, const std::set<std::string>& named) {
  std::vector<std::unique_ptr<engine::Component>> placed;
  for (const std::string& name : named)
    if (const auto* e = registry.Find(name); e && e->isComponent)
      placed.push_back(e->createComponent());
  std::vector<const engine::TypeRegistry::Entry*> entries;
  for (bool components : {true, false})
    for (const std::string& name : Split(registry.Names(components)))
      entries.push_back(registry.Find(name));

  Usage out;
  auto add = [](std::string& list, const std::string& name) {
    list += (list.empty() ? "" : ", ") + name;
  };
  for (const auto* e : entries) {
    if (named.contains(e->name)) continue;
    if (e->isComponent) {
      // A base class is placed through the components derived from it.
      const bool derivedPlaced =
          std::ranges::any_of(placed, [&](const auto& c) { return e->componentIs(*c); });
      if (!derivedPlaced) add(out.unused, e->name);
      continue;
    }
    const std::unique_ptr<engine::DataAsset> asset = e->createAsset();
    const bool linkable = std::ranges::any_of(entries, [&](const auto* holder) {
      return std::ranges::any_of(holder->fields, [&](const engine::FieldInfo& f) {
        return std::ranges::any_of(f.acceptsAsset, [&](auto accepts) { return accepts(*asset); });
      });
    });
    add(linkable ? out.unused : out.unlinkable, e->name);
  }
  return out;
}

std::set<std::string> TypesNamedByContent() {
  std::set<std::string> used;
  const std::regex typeField(R"re("type"\s*:\s*"([A-Za-z0-9_]+)")re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DRIFTWOOD_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    for (std::sregex_iterator it(text.begin(), text.end(), typeField), end; it != end; ++it)
      used.insert((*it)[1]);
  }
  return used;
}

// Assets no field of the game can hold, so no content can place them. They
// complete the family of shared variables for designers' own components and
// hooks: the game reads no shared colour, rotation or placement node (colours
// live on the materials and images that draw them). Any other asset no field
// can link fails here until it is explained.
constexpr const char* kLeftForDesigners = "ColorVariable, QuaternionVariable, TransformVariable";

TEST(ContentUsageTest, EveryRegisteredGameTypeIsUsedByTheBuiltInContent) {
  engine::TypeRegistry registry;
  RegisterGameTypes(registry);
  ASSERT_FALSE(Split(registry.Names(true)).empty());
  const Usage usage = FindUnused(registry, TypesNamedByContent());
  EXPECT_EQ(usage.unused, "") << "registered game types no content file uses";
  EXPECT_EQ(usage.unlinkable, kLeftForDesigners) << "assets no field can link";
}

// The rule itself, on a registry of a few types: a base counts through a placed
// derived component; an asset counts as missing only when some field could hold it.
struct UsageBase : engine::Component {
  BOOST_DESCRIBE_CLASS(UsageBase, (), (), (), ())
};
struct UsageDerived : UsageBase {
  BOOST_DESCRIBE_CLASS(UsageDerived, (UsageBase), (), (), ())
};
struct LinkedAsset : engine::DataAsset {
  BOOST_DESCRIBE_CLASS(LinkedAsset, (), (), (), ())
};
struct LooseAsset : engine::DataAsset {
  BOOST_DESCRIBE_CLASS(LooseAsset, (), (), (), ())
};
struct UsageRow {
  LinkedAsset* linked = nullptr;
};
BOOST_DESCRIBE_STRUCT(UsageRow, (), (linked))
struct UsageHolder : engine::Component {
  std::vector<UsageRow> rows;
  BOOST_DESCRIBE_CLASS(UsageHolder, (), (rows), (), ())
};

TEST(ContentUsageTest, BasesCountThroughDerivedTypesAndOnlyLinkableAssetsAreRequired) {
  engine::TypeRegistry registry;
  registry.AddComponent<UsageBase>("UsageBase");
  registry.AddComponent<UsageDerived>("UsageDerived");
  registry.AddComponent<UsageHolder>("UsageHolder");
  registry.AddAsset<LinkedAsset>("LinkedAsset");
  registry.AddAsset<LooseAsset>("LooseAsset");
  const struct {
    std::set<std::string> named;
    std::string unused, unlinkable;
  } cases[] = {
      {{"UsageDerived", "UsageHolder", "LinkedAsset"}, "", "LooseAsset"},
      {{"UsageBase", "UsageHolder"}, "UsageDerived, LinkedAsset", "LooseAsset"},
      {{"UsageDerived", "LinkedAsset", "LooseAsset"}, "UsageHolder", ""},
  };
  for (const auto& c : cases) {
    const Usage usage = FindUnused(registry, c.named);
    EXPECT_EQ(usage.unused, c.unused);
    EXPECT_EQ(usage.unlinkable, c.unlinkable);
  }
}

}  // namespace
