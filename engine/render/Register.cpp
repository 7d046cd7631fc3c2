#include "engine/render/Register.h"

#include <stdexcept>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
  // {"sprite": "coin.png"}: a PNG file of sprites/. Each loader runs once per
  // key; a file that is not what it should be is reported with its name.
  registry.AddReferenceKind("sprite", {"sprites",
                                       [](std::string_view, const std::filesystem::path& file,
                                          AssetDatabase&) -> std::unique_ptr<Asset> {
                                         std::string error;
                                         auto sprite = Sprite::Load(file, error);
                                         if (!sprite) throw std::runtime_error(error);
                                         return sprite;
                                       }});
  // {"material": "Sand"}: the file materials/Sand.json (its form is described in
  // engine/render/Material.h).
  registry.AddReferenceKind(
      "material", {"materials",
                   [](std::string_view key, const std::filesystem::path& file,
                      AssetDatabase& assets) -> std::unique_ptr<Asset> {
                     return Material::Load(file, "materials/" + std::string(key) + ".json", assets);
                   },
                   ".json"});

  registry.AddComponent<Camera>("Camera");
  registry.AddComponent<MeshRenderer>("MeshRenderer");
  registry.AddComponent<Light>("Light");
  registry.AddComponent<ParticleSystem>("ParticleSystem");
  registry.AddComponent<LineRenderer>("LineRenderer");
}

}  // namespace engine
