#pragma once
// How a mesh looks: a colour and an optional texture. A content asset shared by
// every renderer that names it.

#include <boost/describe.hpp>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class Material : public Asset {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  Sprite* texture = nullptr;

  BOOST_DESCRIBE_CLASS(Material, (), (color, texture), (), ())
};

}  // namespace engine
