#include "game/camera/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ReflectedTypes.h"

void RegisterCameraTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<CameraController>("CameraController");
}
