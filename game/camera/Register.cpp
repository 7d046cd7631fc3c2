/*
 * Enters the camera module's types in the registry, each under a string equal to its class name.
 * Camera states such as RotatorCamera go in as assets, while behaviours that sit on a scene
 * object, such as SmoothCamera, go in as components.
 */
#include "game/camera/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/camera/BasicCameraRotation.h"
#include "game/camera/CD_CameraData.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraGlide.h"
#include "game/camera/FollowCamera.h"
#include "game/camera/FollowCameraPro.h"
#include "game/camera/FollowCameraProAxis.h"
#include "game/camera/FollowCameraRotation.h"
#include "game/camera/FollowRotatorCamera.h"
#include "game/camera/RotateToCamera.h"
#include "game/camera/RotatorCamera.h"
#include "game/camera/Screenshake.h"
#include "game/camera/ScrollAndPinch.h"
#include "game/camera/SimpleFollow.h"
#include "game/camera/SmoothCamera.h"
#include "game/camera/SmoothCameraRotate.h"
#include "game/camera/TouchCameraRotation.h"

// A new type needs its include above and a line here. The string is independent of the class name,
// so renaming a class does not change it.
void RegisterCameraTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<CameraGlide>("CameraGlide");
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
  // This is the rig that holds a pointer to its current camera state and calls it, which is why
  // the states themselves are assets and not components.
  registry.AddComponent<SmoothCamera>("SmoothCamera");
}
