#pragma once
// How content writes the math types (included through engine/scene/TypeRegistry.h):
//
//   Vec2 / Vec3 / Vec4        [x, y] / [x, y, z] / [x, y, z, w]
//   Quat                      Euler angles in degrees [x, y, z]
//   Color                     [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"

#include "engine/math/Math.h"
#include "engine/reflect/Reflect.h"

namespace engine {

template <int N>
struct ValueCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static void Read(const Json& j, V& out, ReadContext& ctx) {
    reflect::ReadFloats(j, &out[0], N, ctx, "numbers");
  }
  static Json Write(const V& value, const WriteContext&) {
    Json out = Json::array();
    for (int i = 0; i < N; ++i) out.push_back(reflect::FloatToJson(value[i]));
    return out;
  }
};

template <>
struct ValueCodec<Quat> {
  static void Read(const Json& j, Quat& out, ReadContext& ctx);
  static Json Write(const Quat& value, const WriteContext& ctx);
};

template <>
struct ValueCodec<Color> {
  static void Read(const Json& j, Color& out, ReadContext& ctx);
  static Json Write(const Color& value, const WriteContext& ctx);
};

}  // namespace engine
