// Ways on foot over a small map: two islands joined by a narrow bridge.

#include "game/goals/GroundPath.h"

#include <gtest/gtest.h>

namespace {

// West land x in [-10, -2], east land x in [2, 10], both z in [-5, 5]; the
// bridge crosses the water at z in [3, 4].
bool Land(engine::Vec2 p) {
  const bool rows = p.y >= -5.0f && p.y <= 5.0f;
  const bool west = p.x >= -10.0f && p.x <= -2.0f;
  const bool east = p.x >= 2.0f && p.x <= 10.0f;
  const bool bridge = p.x > -2.0f && p.x < 2.0f && p.y >= 3.0f && p.y <= 4.0f;
  return (rows && (west || east)) || bridge;
}

// Every leg of the walk stays on land, checked finer than the search did (a
// corner may be cut by about the search's probe step, a tenth of a metre).
void ExpectOnLand(engine::Vec2 from, const std::vector<engine::Vec2>& path) {
  engine::Vec2 at = from;
  for (const engine::Vec2& corner : path) {
    for (int i = 1; i < 50; ++i) {
      const engine::Vec2 p = at + (corner - at) * (static_cast<float>(i) / 50.0f);
      bool near = false;
      for (const engine::Vec2 d : {engine::Vec2{0, 0},
                                   {0.15f, 0},
                                   {-0.15f, 0},
                                   {0, 0.15f},
                                   {0, -0.15f},
                                   {0.1f, 0.1f},
                                   {-0.1f, 0.1f},
                                   {0.1f, -0.1f},
                                   {-0.1f, -0.1f}})
        near = near || Land(p + d);
      EXPECT_TRUE(near) << "off the land at " << p.x << ", " << p.y;
    }
    at = corner;
  }
}

TEST(GroundPathTest, StraightWhenClearAroundTheWaterOverTheBridgeOtherwise) {
  EXPECT_EQ(FindGroundPath({-8, 0}, {-3, -4}, Land), (std::vector<engine::Vec2>{{-3, -4}}));

  const engine::Vec2 from{-8, -4}, to{8, -4};
  const auto path = FindGroundPath(from, to, Land);
  ASSERT_GE(path.size(), 3u) << "to the bridge, over it, and down to the station";
  EXPECT_EQ(path.back(), to);
  ExpectOnLand(from, path);
  EXPECT_LE(path.size(), 6u) << "smoothed to a few corners";
}

TEST(GroundPathTest, NoWayOnLandWalksStraight) {
  const auto sea = [](engine::Vec2 p) { return p.x < 0.0f; };
  EXPECT_EQ(FindGroundPath({-5, 0}, {5, 0}, sea), (std::vector<engine::Vec2>{{5, 0}}));
}

}  // namespace
