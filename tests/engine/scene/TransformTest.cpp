/*
 * Checks that a Transform's local pose, its world pose and its place in the hierarchy stay in
 * step. Each test builds a small tree in a bare Scene, writes through one side (local, world or
 * parent) and reads the other back. No frames are run, so a write has to show in the very next
 * read. The last test does this for a chain of writes and compares with a pose worked out
 * independently.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Compares each axis within a tolerance, since rotations leave small rounding errors.
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

class TransformTest : public ::testing::Test {
 protected:
  Scene scene;
  Transform& Make(const char* name, Transform* parent = nullptr) {
    return scene.CreateObject(name, parent)->transform();
  }
};

// The parent's scale applies first, then its rotation, then its position: local (0,0,1) grows to
// (0,0,2), the 90 degree turn makes it (2,0,0), and adding (10,0,0) gives (12,0,0). SetPosition
// goes the other way: (10,0,-4) less the parent's position is (0,0,-4), turned back (4,0,0), and
// halved (2,0,0).
TEST_F(TransformTest, WorldPoseComposesParentRotationScaleAndPosition) {
  Transform& parent = Make("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Euler(0, 90, 0));
  parent.SetLocalScale({2, 2, 2});
  Transform& child = Make("child", &parent);
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  child.SetPosition({10, 0, -4});
  ExpectNear(child.localPosition(), {2, 0, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  Transform& a = Make("a");
  a.SetPosition({5, 0, 0});
  a.SetRotation(Euler(0, 90, 0));
  Transform& b = Make("b");
  b.SetPosition({1, 2, 3});

  // With true the world pose stays and the local one is worked out anew.
  b.SetParent(&a, true);
  ExpectNear(b.position(), {1, 2, 3});
  ExpectNear(b.eulerAngles(), {0, 0, 0});
  b.SetParent(nullptr, true);
  ExpectNear(b.position(), {1, 2, 3});

  // With false the local numbers stay, so the object moves in the world: (1,2,3) under a ends up
  // at (8,2,-1).
  b.SetParent(&a, false);
  ExpectNear(b.localPosition(), {1, 2, 3});
  ExpectNear(b.position(), a.TransformPoint({1, 2, 3}));
  EXPECT_EQ(scene.roots().size(), 1u);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndexMoves) {
  Transform& p = Make("p");
  Transform& c0 = Make("c0", &p);
  Transform& c1 = Make("c1", &p);
  Transform& c2 = Make("c2", &p);
  EXPECT_EQ(p.childCount(), 3);
  EXPECT_EQ(p.GetChild(1), &c1);
  // Moving c2 to the front shifts the others back, giving c2, c0, c1.
  c2.SetSiblingIndex(0);
  EXPECT_EQ(p.GetChild(0), &c2);
  EXPECT_EQ(c0.GetSiblingIndex(), 1);
  EXPECT_EQ(p.GetChild(3), nullptr);
  EXPECT_EQ(p.Find("c1"), &c1);
}

// Here b is already a child of a, so the call would close a loop. It is refused and both parents
// stay as they were.
TEST_F(TransformTest, SetParentRefusesCycles) {
  Transform& a = Make("a");
  Transform& b = Make("b", &a);
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
  Transform& off = Make("off");
  off.gameObject().SetActive(false);
  Transform& c = Make("c");
  // Taking a new parent works out activeInHierarchy again, both on the way in and on the way out.
  c.SetParent(&off);
  EXPECT_FALSE(c.gameObject().activeInHierarchy());
  c.SetParent(nullptr);
  EXPECT_TRUE(c.gameObject().activeInHierarchy());
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
  Transform& t = Make("t");
  t.SetPosition({1, 1, 1});
  t.LookAt(Vec3{1, 1, 11});
  ExpectNear(t.forward(), {0, 0, 1});
  t.LookAt(Vec3{-9, 1, 1});
  ExpectNear(t.forward(), {-1, 0, 0});
  ExpectNear(t.up(), {0, 1, 0});
  // There is no direction to a point at zero distance, so the rotation is kept.
  t.LookAt(Vec3{1, 1, 1});  // its own position: unchanged
  ExpectNear(t.forward(), {-1, 0, 0});
}

TEST_F(TransformTest, RotateAroundAWorldAxisAddsToTheCurrentRotation) {
  Transform& t = Make("t");
  t.SetEulerAngles({0, 30, 0});
  t.RotateAround(vec3::up, 60);
  ExpectNear(t.eulerAngles(), {0, 90, 0});
}

// The world pose of a deep child, read again after each kind of write above
// it, is what working it out afresh from the local poses gives.
TEST_F(TransformTest, TheWorldPoseFollowsEveryWriteToTheTransformOrAParent) {
  Transform& root = Make("root");
  Transform& middle = Make("middle", &root);
  Transform& leaf = Make("leaf", &middle);
  Transform& other = Make("other");
  other.SetPosition({0, 5, 0});
  middle.SetLocalPosition({1, 0, 0});
  leaf.SetLocalPosition({0, 0, 1});
  // Works out the leaf's pose from local values only, walking up the parents, so a stale world
  // pose cannot leak into the expected result.
  const auto fresh = [&]() {
    Vec3 p = leaf.localPosition();
    Quat q = leaf.localRotation();
    for (const Transform* t = leaf.parent(); t; t = t->parent()) {
      p = t->localPosition() + t->localRotation() * (t->localScale() * p);
      q = t->localRotation() * q;
    }
    return std::pair{p, q};
  };
  // The writes run in this order and build on each other: moving other reaches the leaf only
  // because middle was put under it just before. After the first three, the leaf is at (4,0,1),
  // then (4,0,-1), then (5,0,-2).
  const std::pair<const char*, std::function<void()>> writes[] = {
      {"root moved",
       [&] {
         root.SetPosition({3, 0, 0});
       }},
      {"root turned", [&] { root.SetRotation(Euler(0, 90, 0)); }},
      {"root scaled",
       [&] {
         root.SetLocalScale({2, 2, 2});
       }},
      {"middle moved",
       [&] {
         middle.SetLocalPosition({0, 1, 0});
       }},
      {"middle turned",
       [&] {
         middle.SetLocalEulerAngles({90, 0, 0});
       }},
      {"leaf moved",
       [&] {
         leaf.SetLocalPosition({1, 1, 1});
       }},
      {"middle under other, local kept", [&] { middle.SetParent(&other, false); }},
      {"other moved",
       [&] {
         other.SetPosition({0, -5, 0});
       }},
      {"middle to the root", [&] { middle.SetParent(nullptr); }},
      {"leaf under root", [&] { leaf.SetParent(&root, false); }},
      {"root turned again",
       [&] {
         root.Rotate({0, 45, 0});
       }},
  };
  for (const auto& [what, write] : writes) {
    SCOPED_TRACE(what);
    (void)leaf.position();  // read before the write, so a kept one would be stale
    (void)leaf.rotation();
    write();
    const auto [p, q] = fresh();
    ExpectNear(leaf.position(), p);
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(leaf.rotation(), glm::normalize(q))), 1.0f, 1e-5f);
  }
}

}  // namespace
