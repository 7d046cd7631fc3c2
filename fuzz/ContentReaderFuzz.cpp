// Feeds arbitrary bytes to the content reader as a scene file. Anything but a
// clean load or a ContentError is a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/Content.h"
#include "engine/reflect/ContentError.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/ContentTestTypes.h"

namespace {
struct World {
  engine::TypeRegistry registry = contenttest::MakeTestRegistry();
  engine::Content content{contenttest::ContentDir(), registry};
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  engine::Runtime runtime;
  engine::Scene scene("fuzz");
  try {
    engine::Scene::ActivationBatch batch(scene);
    try {
      const auto json = engine::ParseContentJson(
          std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
      engine::ContentReadContext ctx("fuzz.json", world.registry, &world.content.assets());
      engine::ReadSceneObjects(json, scene, world.content.names(), ctx);
      ctx.RunDeferred();
    } catch (...) {
      scene.SetDormant(true);
      throw;
    }
  } catch (const engine::ContentError&) {
  }
  return 0;
}
