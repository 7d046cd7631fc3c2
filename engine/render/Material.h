#pragma once
// How a mesh looks: a colour and an optional texture. A content asset shared by
// every renderer that names it.
//
// Content form: {"material": "Sand"} names the file materials/Sand.json, an
// object of the material's fields, each optional:
//
//   {"color": [0.9, 0.8, 0.5, 1], "texture": {"sprite": "sand.png"}}
//
// `color` as any colour in content ([r, g, b], [r, g, b, a] or "#RRGGBB[AA]"),
// white when left out; `texture` a sprite of sprites/, none when left out.

#include <boost/describe.hpp>
#include <filesystem>
#include <memory>

#include "engine/math/Math.h"
#include "engine/reflect/Asset.h"
#include "engine/render/Sprite.h"

namespace engine {

class AssetDatabase;

class Material : public Asset {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  Sprite* texture = nullptr;

  // Reads a material file of the form above; its texture is resolved through
  // `assets`. Throws ContentError naming the file, the field and the fault.
  static std::unique_ptr<Material> Load(const std::filesystem::path& file,
                                        const std::string& displayName, AssetDatabase& assets);

  BOOST_DESCRIBE_CLASS(Material, (), (color, texture), (), ())
};

}  // namespace engine
