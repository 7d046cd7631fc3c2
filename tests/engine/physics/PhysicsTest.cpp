/*
 * Puts small scenes in front of the static Physics queries and compares which colliders they
 * return, in what order and how many. The fixture owns a Runtime, through which the queries find
 * the scene; no test steps it, so results must come from the transforms as they stand. Overlaps
 * are written to a buffer the caller supplies, ordered by instance id, which here follows the
 * order of creation. Layer masks and trigger settings decide which colliders take part.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct PhysicsQueryTest : ::testing::Test {
  Runtime runtime;
  // Relies on the collider's default radius, which the distances in these tests take as 0.5. The
  // object belongs to the scene, so the pointer must not be used after an Unload.
  Collider* Sphere(Vec3 at, int layer, bool trigger = false) {
    GameObject* o = runtime.scene().CreateObject("s");
    o->transform().SetPosition(at);
    o->SetLayer(layer);
    auto* s = o->AddComponent<SphereCollider>();
    s->isTrigger = trigger;
    return s;
  }
};

TEST_F(PhysicsQueryTest, OverlapSphereFiltersByLayerAndOrdersByInstanceId) {
  Collider* far = Sphere({5, 0, 0}, 8);
  Collider* tree2 = Sphere({0, 0, 1.2f}, 8);
  Collider* rock = Sphere({1, 0, 0}, 9);
  Collider* tree1 = Sphere({-1.2f, 0, 0}, 8, true);
  (void)far;
  std::array<Collider*, 10> out{};
  // The query reaches 1 + 0.5 = 1.5 to a sphere's centre, so both trees at 1.2 are found and the
  // sphere at 5 is not. The trees are equally far, and tree2 comes first because it was made
  // first.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::Layer(8), out), 2);
  EXPECT_EQ(out[0], tree2);
  EXPECT_EQ(out[1], tree1);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::FromLayers({8, 9}), out), 3);
  // The rock was made between the two trees and so lands between them, though it is the nearest.
  EXPECT_EQ(out[1], rock);
  // tree1 is a trigger, which the calls above count and Ignore leaves out.
  EXPECT_EQ(
      Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::Layer(8), out, QueryTriggers::Ignore), 1);
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 1.0f, LayerMask::Layer(9)));
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 1.0f, LayerMask::Layer(10)));
  // Just apart: shapes 0.05 m from touching.
  EXPECT_FALSE(Physics::CheckSphere({3.95f, 0, 0}, 0.5f, LayerMask::Layer(8)));
}

TEST_F(PhysicsQueryTest, OverlapSphereWritesAtMostTheBufferAndKeepsTheLowestIds) {
  std::vector<Collider*> made;
  for (int i = 0; i < 15; ++i) made.push_back(Sphere({0.01f * i, 0, 0}, 0));
  std::array<Collider*, 10> out{};
  out.fill(nullptr);
  // One slot longer than the span handed over, so a write past its end lands in memory the test
  // can inspect.
  std::array<Collider*, 11> guarded{};
  const int n = Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::Everything(),
                                       std::span<Collider*>(guarded.data(), 10));
  EXPECT_EQ(n, 10);
  EXPECT_EQ(guarded[10], nullptr);  // nothing past the span
  // All 15 spheres overlap the query, so the ten returned have to be the first ten made, in that
  // order.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(guarded[static_cast<size_t>(i)], made[static_cast<size_t>(i)]);
}

TEST_F(PhysicsQueryTest, QueriesSeeObjectsWhereCodeMovedThemBeforeAnyStep) {
  Collider* s = Sphere({0, 0, 0}, 0);
  // Asking once before the move matters: a pose remembered from this query would be out of date
  // for the next one.
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f, LayerMask::Everything()));
  s->transform().SetPosition({50, 0, 0});
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f, LayerMask::Everything()));
  EXPECT_TRUE(Physics::CheckSphere({50, 0, 0}, 0.1f, LayerMask::Everything()));
  s->SetEnabled(false);
  EXPECT_FALSE(Physics::CheckSphere({50, 0, 0}, 0.1f, LayerMask::Everything()));
}

// Queries asked back to back skip re-reading poses nobody wrote; every way of
// moving a collider between two of them must still be seen by the second.
TEST_F(PhysicsQueryTest, EveryKindOfMoveBetweenTwoQueriesIsSeenByTheSecond) {
  struct Case {
    const char* name;
    // Gets all three objects so that one signature fits every case. Whatever it does has to shift
    // the ball by more than 1 m, or the case proves nothing.
    std::function<void(GameObject& holder, GameObject& ball, GameObject& other)> move;
  };
  const Case cases[] = {
      {"local position",
       [](GameObject&, GameObject& b, GameObject&) {
         b.transform().SetLocalPosition({10, 0, 0});
       }},
      {"the parent's position",
       [](GameObject& h, GameObject&, GameObject&) {
         // The ball stays 2 ahead of its parent and goes from (0, 0, 7) to (10, 0, 0) without its
         // own transform being written.
         h.transform().SetPosition({10, 0, -2});
       }},
      {"the parent's rotation",
       [](GameObject& h, GameObject&, GameObject&) {
         h.transform().SetLocalEulerAngles({0, -90, 0});  // the ball, 2 ahead, swings to -x
       }},
      {"the parent's look",
       [](GameObject& h, GameObject&, GameObject&) {
         h.transform().LookAt(Vec3{-5, 0, 0});
       }},
      {"the parent's scale",
       [](GameObject& h, GameObject&, GameObject&) {
         // Scaling the parent stretches the ball's offset from 2 to 10, which takes it from z = 7
         // to z = 15.
         h.transform().SetLocalScale({5, 5, 5});
       }},
      {"a new parent", [](GameObject&, GameObject& b,
                          GameObject& o) { b.transform().SetParent(&o.transform(), false); }},
      {"to the root",
       [](GameObject&, GameObject& b, GameObject&) { b.transform().SetParent(nullptr, false); }},
  };
  for (const Case& c : cases) {
    // Empties the scene for each case, since a ball left by the previous one could answer this
    // case's queries.
    runtime.scene().Unload();
    GameObject* holder = runtime.scene().CreateObject("holder");
    holder->transform().SetPosition({0, 0, 5});
    GameObject* other = runtime.scene().CreateObject("other");
    other->transform().SetPosition({30, 0, 0});
    GameObject* ball = runtime.scene().CreateObject("ball", &holder->transform());
    ball->transform().SetLocalPosition({0, 0, 2});
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->radius = 0.25f;
    // A body in the scene too: its checks run on every query.
    runtime.scene().CreateObject("body")->AddComponent<Rigidbody>()->useGravity = false;
    // This is (0, 0, 7). The two reparenting cases keep the local offset of 2, so the ball ends at
    // (30, 0, 2) under the other parent and at (0, 0, 2) at the root.
    const Vec3 before = ball->transform().position();
    ASSERT_TRUE(Physics::CheckSphere(before, 0.1f, LayerMask::Everything())) << c.name;
    // The repeat is deliberate: nothing moved since the first query, so this one may skip
    // re-reading poses, and the move must undo that.
    ASSERT_TRUE(Physics::CheckSphere(before, 0.1f, LayerMask::Everything())) << c.name;
    c.move(*holder, *ball, *other);
    const Vec3 after = ball->transform().position();
    ASSERT_GT(glm::distance(before, after), 1.0f) << c.name << ": the case moves nothing";
    EXPECT_FALSE(Physics::CheckSphere(before, 0.1f, LayerMask::Everything())) << c.name;
    EXPECT_TRUE(Physics::CheckSphere(after, 0.1f, LayerMask::Everything())) << c.name;
  }
  // A collider grown between two queries reaches further.
  runtime.scene().Unload();
  auto* grown = Sphere({0, 0, 0}, 0);
  EXPECT_FALSE(Physics::CheckSphere({3, 0, 0}, 0.1f, LayerMask::Everything()));
  // The radius is a plain field with no setter to report the change, so the next query has to
  // notice it. Reach goes from 0.5 + 0.1 = 0.6 to 4.1, past the 3 m needed.
  static_cast<SphereCollider*>(grown)->radius = 4.0f;
  EXPECT_TRUE(Physics::CheckSphere({3, 0, 0}, 0.1f, LayerMask::Everything()));
}

TEST_F(PhysicsQueryTest, QueriesFindCollidersOfBodiesAndTheirChildren) {
  GameObject* car = runtime.scene().CreateObject("car");
  car->AddComponent<Rigidbody>()->useGravity = false;
  car->AddComponent<BoxCollider>();
  GameObject* wheel = runtime.scene().CreateObject("wheel", &car->transform());
  wheel->transform().SetLocalPosition({3, 0, 0});
  // A layer of its own lets the queries below single out the wheel, with the car's box masked out.
  wheel->SetLayer(4);
  auto* wheelCollider = wheel->AddComponent<SphereCollider>();
  std::array<Collider*, 4> out{};
  ASSERT_EQ(Physics::OverlapSphere({3, 0, 0}, 0.2f, LayerMask::Layer(4), out), 1);
  EXPECT_EQ(out[0], wheelCollider);
  // The wheel has no Rigidbody itself; the one on its parent counts as attached.
  EXPECT_EQ(out[0]->attachedRigidbody(), car->GetComponent<Rigidbody>());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({3, 5, 0}, {0, -1, 0}), 10, LayerMask::Layer(4), hit));
  EXPECT_EQ(hit.collider, wheelCollider);
  EXPECT_EQ(hit.rigidbody, car->GetComponent<Rigidbody>());
}

TEST_F(PhysicsQueryTest, RaycastHitsTheNearestColliderOnTheMask) {
  Sphere({0, 0, 5}, 1);
  Collider* back = Sphere({0, 0, 10}, 2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100, LayerMask::FromLayers({1, 2}), hit));
  // The sphere's near side is at 5 - 0.5 = 4.5, and the normal there points back at the ray's
  // origin.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  // Without layer 1 in the mask the ray passes through the nearer sphere and reaches the one
  // behind.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100, LayerMask::Layer(2), hit));
  EXPECT_EQ(hit.collider, back);
  EXPECT_EQ(hit.transform(), &back->transform());
  // A length of 4 ends before the surface at 4.5, although the layer matches.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 4.0f, LayerMask::Layer(1), hit));
}

TEST_F(PhysicsQueryTest, BadArgumentsGiveEmptyResults) {
  Sphere({0, 0, 0}, 0);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  std::array<Collider*, 4> out{};
  const LayerMask all = LayerMask::Everything();
  // Negative, NaN and infinite radii and a NaN centre give 0 hits even though a sphere sits at the
  // origin.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, -1.0f, all, out), 0);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, nan, all, out), 0);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, inf, all, out), 0);
  EXPECT_EQ(Physics::OverlapSphere({nan, 0, 0}, 1.0f, all, out), 0);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::Nothing(), out), 0);
  // With no room to write, the count is 0 despite the overlap, because it tells how many entries
  // were filled.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, all, std::span<Collider*>()), 0);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.0f, all, out), 1);  // a point inside
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, -0.5f, all));
  RaycastHit hit;
  Ray zero;
  zero.direction = Vec3(0.0f);
  EXPECT_FALSE(Physics::Raycast(zero, 10, all, hit));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), -1, all, hit));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), 10, LayerMask::Nothing(), hit));
  // None of the failed raycasts may leave a collider in hit.
  EXPECT_EQ(hit.collider, nullptr);
}

TEST(PhysicsNoRuntimeTest, QueriesWithoutARuntimeAreEmpty) {
  // Checked first, because a Runtime still registered from another test would make the empty
  // results below meaningless.
  ASSERT_EQ(Runtime::Current(), nullptr);
  std::array<Collider*, 2> out{};
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, LayerMask::Everything(), out), 0);
  EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
}

TEST(LayerMaskTest, ContainsOnlyItsLayersAndNothingOutsideTheRange) {
  // 32 and -1 lie outside 0 to 31 and are dropped; shifting by them would be undefined in C++.
  // Bits 0, 8 and 31 remain.
  const LayerMask m = LayerMask::FromLayers({0, 8, 31, 32, -1});
  EXPECT_EQ(m.value, (1u << 0) | (1u << 8) | (1u << 31));
  EXPECT_TRUE(m.Contains(8));
  EXPECT_TRUE(m.Contains(31));
  EXPECT_FALSE(m.Contains(9));
  EXPECT_FALSE(m.Contains(32));
  EXPECT_FALSE(m.Contains(-1));
  EXPECT_FALSE(LayerMask{}.Contains(0));
}

}  // namespace
