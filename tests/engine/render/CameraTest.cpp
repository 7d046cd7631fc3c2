#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/RunContext.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

RunSettings ScreenOf(int width, int height) {
  RunSettings settings;
  settings.screenWidth = width;
  settings.screenHeight = height;
  return settings;
}

void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(CameraTest, RayThroughTheScreenCentreRunsAlongForward) {
  RunContext run;
  Runtime runtime;
  GameObject* o = runtime.scene().CreateObject("Cam");
  auto* cam = o->AddComponent<Camera>();
  o->transform().SetPosition({1, 10, -5});
  o->transform().SetRotation(Euler(35, 20, 0));
  const Ray ray = cam->ScreenPointToRay({540, 960, 0});
  ExpectNear(ray.direction, o->transform().forward());
  ExpectNear(ray.origin, o->transform().position() + o->transform().forward() * 0.3f);
}

TEST(CameraTest, EdgeRaysOpenByTheFieldOfViewAndTheScreenAspect) {
  RunContext run(ScreenOf(2000, 1000));
  Runtime runtime;
  auto* cam = runtime.scene().CreateObject("Cam")->AddComponent<Camera>();
  cam->fieldOfView = 90.0f;
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  // Top centre: 45 degrees up. Right centre: atan(2) to the right.
  ExpectNear(cam->ScreenPointToRay({1000, 1000, 0}).direction, Normalized({0, 1, 1}));
  ExpectNear(cam->ScreenPointToRay({2000, 500, 0}).direction, Normalized({2, 0, 1}));
  // And back to the screen.
  const Vec3 s = cam->WorldToScreenPoint({2, 0, 1});
  EXPECT_NEAR(s.x, 2000.0f, 1e-3f);
  EXPECT_NEAR(s.y, 500.0f, 1e-3f);
  EXPECT_NEAR(s.z, 1.0f, 1e-6f);
}

TEST(CameraTest, MainIsTheEnabledCameraOnAnObjectTaggedMainCamera) {
  Runtime runtime;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* untagged = runtime.scene().CreateObject("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* first = runtime.scene().CreateObject("Main");
  first->SetTag("MainCamera");
  auto* off = first->AddComponent<Camera>();
  off->SetEnabled(false);
  GameObject* second = runtime.scene().CreateObject("Main2");
  second->SetTag("MainCamera");
  auto* on = second->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), on);
  second->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Cameras are kept in a list as they come and go: a re-enabled one is back,
  // first again by creation; a destroyed one is gone in the same frame.
  second->SetActive(true);
  off->SetEnabled(true);
  EXPECT_EQ(Camera::main(), off);
  runtime.scene().Destroy(first);
  EXPECT_EQ(Camera::main(), on);
  {
    Runtime other;  // the current scene's camera, not another's
    GameObject* elsewhere = other.scene().CreateObject("Main");
    elsewhere->SetTag("MainCamera");
    auto* there = elsewhere->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), there);
  }
  EXPECT_EQ(Camera::main(), on);
  (void)untagged;
}

TEST(CameraTest, AnInsetCameraMapsItsOwnRectOfTheScreen) {
  RunContext run(ScreenOf(1000, 2000));
  Runtime runtime;
  GameObject* o = runtime.scene().CreateObject("Preview");
  auto* cam = o->AddComponent<Camera>();
  o->transform().SetPosition({0, 5, 0});
  cam->rect = {0.5f, 0.25f, 0.5f, 0.25f};  // 500 x 500 pixels from (500, 500)
  EXPECT_FALSE(cam->fullScreen());
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
  // The rect's centre is the camera's forward; a point ahead lands there.
  ExpectNear(cam->ScreenPointToRay({750, 750, 0}).direction, o->transform().forward());
  const Vec3 p = cam->WorldToScreenPoint({0, 5, 10});
  EXPECT_NEAR(p.x, 750.0f, 1e-3f);
  EXPECT_NEAR(p.y, 750.0f, 1e-3f);
}

}  // namespace
