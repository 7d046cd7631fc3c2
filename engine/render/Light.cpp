/*
 * Reads the light's direction from its object's transform on each call.
 */
#include "engine/render/Light.h"

#include "engine/scene/GameObject.h"

namespace engine {

Vec3 Light::direction() const {
  return transform().forward();
}

}  // namespace engine
