/*
 * Supplies two components and an asset kind with which tests can load content and inspect the
 * result. The describe macros expose fields and methods by name, and the registry ties type names
 * to the classes, so content can set values, link objects and name methods for event hooks. Both
 * components write their Awake to one shared log, from which a test can read the wake-up order.
 */
#pragma once
// Components and a reference kind that the content tests load from tests/data.

#include <array>
#include <boost/describe.hpp>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Content.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/IntVariable.h"
#include "game/core/Register.h"

namespace contenttest {

enum class Mode { Slow, Fast, Ludicrous };
BOOST_DESCRIBE_ENUM(Mode, Slow, Fast, Ludicrous)

struct Stats {
  int hp = 10;
  float armor = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Stats, (), (hp, armor))

// A test-only asset kind, {"blob": "file"} in content: the file's text.
class Blob : public engine::Asset {
 public:
  std::string text;
};

// One log for the whole test program. Entries stay until a test clears them.
inline std::vector<std::string> gLog;

class Pinger : public engine::Component {
 public:
  int pings = 0;
  void Ping() { ++pings; }
  void AddPings(int n) { pings += n; }
  void Awake() override { gLog.push_back(gameObject().name() + ":Awake"); }

  BOOST_DESCRIBE_CLASS(Pinger, (), (pings, Ping, AddPings), (), ())
};

class Mover : public engine::Component {
 public:
  float speed = 1.5f;
  int32_t count = 0;
  int64_t big = 0;
  double ratio = 1.0;
  std::string label = "none";
  Mode mode = Mode::Slow;
  engine::Vec2 v2{0.0f};
  engine::Vec3 v3{0.0f};
  engine::Vec4 v4{0.0f};
  engine::Quat turn{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Color tint;
  engine::LayerMask mask;
  std::vector<int> list;
  std::array<float, 3> triple{};
  Stats stats;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::Transform> anchor;
  engine::Ref<Pinger> pinger;
  IntVariable* counter = nullptr;
  engine::TemplateRef spawn;
  // Like `counter` a plain pointer to an asset, which the component does not own; the links to
  // scene objects above use Ref.
  Blob* blob = nullptr;
  engine::EventHook onHit;

  int added = 0;
  // What Awake saw: references are resolved before anything wakes.
  bool sawPingerAtAwake = false;
  void Awake() override {
    // Only tests whether the reference is set, so content may leave it out.
    sawPingerAtAwake = static_cast<bool>(pinger);
    gLog.push_back(gameObject().name() + ":Awake");
  }
  // Add, Twice and Poke differ in their arguments: one number, two numbers, and a component with a
  // number.
  void Add(int n) { added += n; }
  void Twice(int a, int b) { added += a * b; }
  void Poke(Pinger* p, int n) { p->pings += n; }

  // A member has to be listed here to be found by name. `sawPingerAtAwake` is left out, so content
  // cannot set it.
  BOOST_DESCRIBE_CLASS(Mover, (),
                       (speed, count, big, ratio, label, mode, v2, v3, v4, turn, tint, mask, list,
                        triple, stats, target, anchor, pinger, counter, spawn, blob, onHit, added,
                        Add, Twice, Poke),
                       (), ())
};

inline void RegisterTestTypes(engine::TypeRegistry& registry) {
  engine::RegisterEngineTypes(registry);
  RegisterCoreTypes(registry);
  registry.AddComponent<Mover>("Mover");
  registry.AddComponent<Pinger>("Pinger");
  registry.AddReferenceKind(
      "blob",
      {"blobs", [](std::string_view, const std::filesystem::path& file, engine::AssetDatabase&) {
         // A file that cannot be opened yields a blob with empty text, not a null asset.
         std::ifstream in(file);
         std::ostringstream text;
         text << in.rdbuf();
         auto blob = std::make_unique<Blob>();
         blob->text = text.str();
         return std::unique_ptr<engine::Asset>(std::move(blob));
       }});
}

// Returned by value, so each caller gets a registry of its own and may add to it.
inline engine::TypeRegistry MakeTestRegistry() {
  engine::TypeRegistry registry;
  RegisterTestTypes(registry);
  return registry;
}

inline std::string ContentDir() {
  return std::string(DRIFTWOOD_TEST_DATA) + "/content";
}

}  // namespace contenttest
