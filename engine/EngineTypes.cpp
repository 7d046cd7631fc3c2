/*
 * Fills one registry with the engine's own types by passing it to each module's register function
 * in turn; a module whose call is absent here adds nothing through this path.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"
#include "engine/scene/Register.h"
#include "engine/ui/Register.h"
#include "engine/vehicle/Register.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
  RegisterSceneTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterUiTypes(registry);
  RegisterAudioTypes(registry);
  RegisterRenderTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterVehicleTypes(registry);
}

}  // namespace engine
