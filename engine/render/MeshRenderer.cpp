/*
 * Works out the colour a mesh is drawn in and builds objects for the built-in shapes.
 */
#include "engine/render/MeshRenderer.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/scene/Scene.h"

namespace engine {

Color MeshRenderer::finalColor() const {
  const Color base = material ? material->color : Color{};
  // Channels multiply one by one, alpha included: 0.5 tinted by 0.5 gives 0.25.
  return {base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a};
}

GameObject* CreatePrimitive(Scene& scene, PrimitiveType shape, Transform* parent) {
  // "Primitive" is the fallback name for a value that is not a described enumerator.
  GameObject* o = scene.CreateObject(boost::describe::enum_to_string(shape, "Primitive"), parent);
  o->AddComponent<MeshRenderer>()->shape = shape;
  return o;
}

}  // namespace engine
