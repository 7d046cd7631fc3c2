// The stations the next-goal rule reads: kept as GoalSources come and go.

#include "game/goals/GoalSource.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/goals/NextGoal.h"

namespace {

std::vector<engine::GameObject*> Stations(const engine::Scene& scene) {
  std::vector<engine::GameObject*> out;
  for (const auto& [object, state] : ReadStations(scene)) out.push_back(object);
  return out;
}

TEST(GoalSourceTest, StationsFollowEnableDisableAndDestroyInCreationOrder) {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.scene();
  engine::GameObject* zone = scene.CreateObject("Zone");
  const auto station = [&](const char* name, engine::Transform* parent, float x) {
    engine::GameObject* o = scene.CreateObject(name, parent);
    o->transform().SetPosition({x, 0, 0});
    o->AddComponent<GoalSource>()->kind = GoalKind::Pickup;
    return o;
  };
  engine::GameObject* a = station("A", nullptr, 3);
  engine::GameObject* b = station("B", &zone->transform(), 1);
  engine::GameObject* c = station("C", nullptr, 2);
  using List = std::vector<engine::GameObject*>;
  EXPECT_EQ(Stations(scene), (List{a, b, c}));

  // Re-enabled last, still read in its place: ties go the same way every run.
  a->GetComponent<GoalSource>()->SetEnabled(false);
  EXPECT_EQ(Stations(scene), (List{b, c}));
  a->GetComponent<GoalSource>()->SetEnabled(true);
  EXPECT_EQ(Stations(scene), (List{a, b, c}));

  zone->SetActive(false);
  EXPECT_EQ(Stations(scene), (List{a, c}));
  zone->SetActive(true);
  EXPECT_EQ(Stations(scene), (List{a, b, c}));
  ASSERT_TRUE(FindNextGoal(scene));
  EXPECT_EQ(FindNextGoal(scene)->station, b);

  // Destroyed: gone for the rule at once, not at the end of the frame.
  engine::Destroy(b);
  EXPECT_EQ(Stations(scene), (List{a, c}));
  EXPECT_EQ(FindNextGoal(scene)->station, c);
  runtime.Step(1.0 / 60);
  EXPECT_EQ(Stations(scene), (List{a, c}));
  scene.Destroy(c->GetComponent<GoalSource>());  // the component alone
  EXPECT_EQ(Stations(scene), (List{a}));

  // Another scene's stations are its own.
  engine::Scene other("Other");
  engine::GameObject* elsewhere = other.CreateObject("D");
  elsewhere->AddComponent<GoalSource>();
  EXPECT_EQ(Stations(scene), (List{a}));
  EXPECT_EQ(Stations(other), (List{elsewhere}));
}

// The reading shared by the arrow and autoplay: each frame reads the scene
// anew, and a goal destroyed mid-frame is never handed out.
TEST(GoalSourceTest, TheSharedReadingFollowsTheSceneFrameByFrame) {
  engine::Runtime runtime;
  engine::Scene& scene = runtime.scene();
  const auto station = [&](const char* name, float x) {
    engine::GameObject* o = scene.CreateObject(name);
    o->transform().SetPosition({x, 0, 0});
    o->AddComponent<GoalSource>()->kind = GoalKind::Pickup;
    return o;
  };
  engine::GameObject* near = station("Near", 1);
  engine::GameObject* far = station("Far", 5);
  engine::GameObject* farthest = station("Farthest", 9);
  GoalBoard board;
  runtime.Step(1.0 / 60);
  ASSERT_TRUE(board.Next(scene));
  EXPECT_EQ(board.Next(scene)->station, near);

  // Moved away: the next frame's reading has the other one nearest.
  near->transform().SetPosition({7, 0, 0});
  runtime.Step(1.0 / 60);
  EXPECT_EQ(board.Next(scene)->station, far);
  EXPECT_EQ(board.Read(scene).stations.size(), 3u);

  engine::Destroy(far);
  ASSERT_TRUE(board.Next(scene));
  EXPECT_EQ(board.Next(scene)->station, near);
  farthest->GetComponent<GoalSource>()->SetEnabled(false);
  runtime.Step(1.0 / 60);
  EXPECT_EQ(board.Read(scene).stations.size(), 1u);
}

}  // namespace
