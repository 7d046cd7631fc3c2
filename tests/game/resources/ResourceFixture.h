#pragma once
// A small world for the resource loop's tests, built in code: the five counters
// and the resource manager, item templates, and a tagged player with a rigid
// body, a collider and its carried column. Time runs at 60 frames per second.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/assets/Content.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/core/FloatVariable.h"
#include "game/core/GameObjectVariable.h"
#include "game/core/IntVariable.h"
#include "game/resources/ArcadeData.h"
#include "game/resources/ArcadeManager.h"
#include "game/resources/PlayerCollectable.h"
#include "tests/support/QuietRun.h"

namespace restest {

inline constexpr double kFrame = 1.0 / 60;

class ResourceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clones copy the components of registered types only.
    RegisterContentTypes(registry);
    content = std::make_unique<engine::Content>(DRIFTWOOD_TEST_DATA "/resources", registry);
    for (int k = 0; k < 5; ++k) {
      data.CurrentResources.push_back(&counters[k]);
      templates[k].Value(MakeTemplate("Item" + std::to_string(k)));
    }
    data.ResourceToCoinMultiply = 3;
    engine::GameObject* managerObject = scene().CreateObject("ArcadeManager");
    manager = managerObject->AddComponent<ArcadeManager>();
    manager->ArcadeData = &data;
    for (int k = 0; k < 5; ++k) {
      engine::GameObject* label = scene().CreateObject("Label" + std::to_string(k));
      label->SetActive(k < 2);
      manager->ResourceLabels.emplace_back(label);
      manager->ResourceTexts.emplace_back(label->AddComponent<engine::Text>());
    }
    moveDuration.Value(0.2f);
    depth.Value(-0.4f);
    offset.Value(0.3f);
    maxCount.Value(10);
    MakePlayer();
  }

  void TearDown() override {
    runtime.scene().Unload();
    content.reset();
  }

  engine::Scene& scene() { return runtime.scene(); }

  // An object to clone, far from everything (so no zone notices it).
  engine::GameObject* MakeTemplate(const std::string& name) {
    engine::GameObject* t = scene().CreateObject(name);
    t->transform().SetPosition({1000.0f, -1000.0f, 0.0f});
    return t;
  }

  void MakePlayer() {
    player = scene().CreateObject("Player");
    player->SetTag("Player");
    body = player->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    player->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    engine::GameObject* column = scene().CreateObject("Stack", &player->transform());
    column->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    stack = player->AddComponent<PlayerCollectable>();
    stack->CollectedList.resize(5);
    for (auto& t : templates) stack->ResourcePrefabs.push_back(&t);
    stack->StackParent = &column->transform();
    stack->collectMoveDuration = &moveDuration;
    stack->CollectedItemZPosition = &depth;
    stack->CollectedItemsOffset = &offset;
    for (auto& c : counters) stack->CurrentCollectedCounts.push_back(&c);
    stack->MaxCollectableCount = &maxCount;
  }

  // Collects `n` items of a kind and lets their flights end.
  void Carry(ResourceType kind, int n) {
    for (int i = 0; i < n; ++i) stack->Collect(player->transform().position(), kind);
    Seconds(0.3);
  }
  size_t Carried(ResourceType kind) const {
    return stack->CollectedList[static_cast<size_t>(kind)].objects.size();
  }
  int32_t Count(ResourceType kind) const { return counters[static_cast<size_t>(kind)].Value(); }

  void Frames(int n) { runtime.Run(n, kFrame); }
  // Runs whole frames until `seconds` more of game time have passed.
  void Seconds(double seconds) {
    const double until = engine::Time::time() + seconds - 1e-6;
    while (engine::Time::time() < until) runtime.Step(kFrame);
  }
  double Now() const { return engine::Time::time(); }

  engine::RecordingMixer mixer;
  engine::RunContext run{testsupport::QuietRun(&mixer)};
  engine::TypeRegistry registry;
  std::unique_ptr<engine::Content> content;
  engine::Runtime runtime;
  std::array<IntVariable, 5> counters;
  std::array<GameObjectVariable, 5> templates;
  ArcadeData data;
  FloatVariable moveDuration, depth, offset;
  IntVariable maxCount;
  ArcadeManager* manager = nullptr;
  engine::GameObject* player = nullptr;
  engine::Rigidbody* body = nullptr;
  PlayerCollectable* stack = nullptr;
};

}  // namespace restest
