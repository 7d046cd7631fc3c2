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
  registry.AddAsset<CD_CameraData>("CD_CameraData");
  registry.AddComponent<BasicCameraRotation>("BasicCameraRotation");
  registry.AddComponent<CameraController>("CameraController");
  registry.AddComponent<RotateToCamera>("RotateToCamera");
  registry.AddComponent<ScrollAndPinch>("ScrollAndPinch");
  registry.AddComponent<Screenshake>("Screenshake");
  registry.AddComponent<TouchCameraRotation>("TouchCameraRotation");
  registry.AddComponent<SmoothCamera>("SmoothCamera");
}
