#include "game/camera/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ReflectedTypes.h"

void RegisterCameraTypes(engine::TypeRegistry& registry) {
  registry.AddAsset<FollowCamera>("FollowCamera");
  registry.AddAsset<FollowCameraPro>("FollowCameraPro");
  registry.AddAsset<FollowCameraProAxis>("FollowCameraProAxis");
  registry.AddAsset<FollowCameraRotation>("FollowCameraRotation");
  registry.AddAsset<FollowRotatorCamera>("FollowRotatorCamera");
  registry.AddAsset<RotatorCamera>("RotatorCamera");
  registry.AddAsset<SimpleFollow>("SimpleFollow");
  registry.AddAsset<SmoothCameraRotate>("SmoothCameraRotate");
  registry.AddComponent<CameraController>("CameraController");
  registry.AddComponent<SmoothCamera>("SmoothCamera");
}
