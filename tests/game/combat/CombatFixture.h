/*
 * Keeps the live objects and the data they point to together for the tests that derive from it.
 * SetUp registers the types before making the content that uses them, then creates the manager and
 * hands it the counters. Tests add objects through the helpers and move time on with Frames.
 * TearDown empties both scenes before the content goes.
 */
#pragma once
// A small world for the combat tests, built in code: a running scene stepped at
// 60 frames per second, a dormant scene of templates to clone from, and the
// coin counter with its resource manager.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Content.h"
#include "engine/input/Application.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/GameTypes.h"
#include "game/core/IntVariable.h"
#include "game/resources/ArcadeData.h"
#include "game/resources/ArcadeManager.h"
#include "tests/support/QuietRun.h"

namespace combattest {

inline constexpr double kFrame = 1.0 / 60;

class CombatFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterContentTypes(registry);
    content = std::make_unique<engine::Content>(DRIFTWOOD_TEST_DATA "/resources", registry);
    templates.SetDormant(true);
    // The list holds pointers into the fixed array, so Coins, which reads slot 0, sees any change
    // made through the list's first entry.
    for (auto& c : counters) data.CurrentResources.push_back(&c);
    manager = scene().CreateObject("ArcadeManager")->AddComponent<ArcadeManager>();
    manager->ArcadeData = &data;
  }
  void TearDown() override {
    // The counters and data are declared after the runtime and so are destroyed before it;
    // unloading here removes the objects while what they point to still exists.
    runtime.scene().Unload();
    templates.Unload();
    content.reset();
    // The platform is shared by the whole process, so a test that changed it must not pass it on
    // to the next.
    engine::Application::SetPlatform(engine::Platform::Desktop);
  }

  engine::Scene& scene() { return runtime.scene(); }
  void Frames(int n) {
    for (int k = 0; k < n; ++k) runtime.Step(kFrame);
  }
  int32_t Coins() const { return counters[0].Value(); }

  engine::GameObject* Make(const std::string& name, engine::Vec3 at = {},
                           engine::Transform* parent = nullptr) {
    // With a parent given, the point is still a world position, not an offset from the parent.
    engine::GameObject* o = scene().CreateObject(name, parent);
    o->transform().SetPosition(at);
    return o;
  }
  engine::TemplateRef Template(const std::string& name) {
    engine::TemplateRef ref;
    ref.root = templates.CreateObject(name);
    return ref;
  }
  static engine::BoxCollider* Box(engine::GameObject* o, engine::Vec3 size, bool trigger) {
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }
  static engine::SphereCollider* Sphere(engine::GameObject* o, float radius, bool trigger) {
    auto* sphere = o->AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    return sphere;
  }

  // Seed 1, no input held, the log quiet; put back at the end.
  engine::RunContext run{testsupport::QuietRun()};
  engine::TypeRegistry registry;
  std::unique_ptr<engine::Content> content;
  engine::Runtime runtime;
  engine::Scene templates{"templates"};
  IntVariable counters[5];
  ArcadeData data;
  ArcadeManager* manager = nullptr;
};

}  // namespace combattest
