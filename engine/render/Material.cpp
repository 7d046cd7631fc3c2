/*
 * Fills a default-built Material from a JSON file by walking its described fields, so a field the
 * file leaves out keeps its initial value.
 */
#include "engine/render/Material.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentReader.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

std::unique_ptr<Material> Material::Load(const std::filesystem::path& file,
                                         const std::string& displayName, AssetDatabase& assets) {
  const Json j = ReadContentFile(file.string(), displayName);
  auto material = std::make_unique<Material>();
  ContentReadContext ctx(displayName, assets.registry(), &assets);
  reflect::ReadFields(j, *material, ctx);
  // Work put off during the field read is finished before the caller gets the material.
  ctx.RunDeferred();
  return material;
}

}  // namespace engine
