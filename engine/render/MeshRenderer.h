#pragma once
// Draws a mesh: one of the built-in shapes, or a mesh from content named by
// `mesh` (which wins when set). `color` tints this renderer only, so changing
// it never changes other objects that share the material.

#include <boost/describe.hpp>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };
BOOST_DESCRIBE_ENUM(PrimitiveType, Cube, Sphere, Capsule, Cylinder, Plane, Quad)

class MeshRenderer : public Component {
 public:
  PrimitiveType shape = PrimitiveType::Cube;
  std::string mesh;
  Material* material = nullptr;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};

  // The colour drawn: the material's colour times the tint.
  Color finalColor() const;

  BOOST_DESCRIBE_CLASS(MeshRenderer, (), (shape, mesh, material, color), (), ())
};

class Scene;
class Transform;
class GameObject;

// A new object named after the shape ("Cube", ...) carrying a MeshRenderer of it.
GameObject* CreatePrimitive(Scene& scene, PrimitiveType shape, Transform* parent = nullptr);

}  // namespace engine
