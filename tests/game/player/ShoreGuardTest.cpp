// The island as it ships holds the player: a full stick in any direction walks
// to the water's edge and stops there, and whatever still ends up in the sea
// (the player, an item of the carried column) is back on land within 2 s.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/SafeSpot.h"
#include "game/player/ShoreGuard.h"
#include "game/resources/PlayerCollectable.h"
#include "tests/game/GameFixture.h"

namespace {

class ShoreGuardTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    player = Find("Player");
    guard = Get<ShoreGuard>("Player");
    Frames(200);  // past the splash
  }
  engine::Vec3 At() const { return player->transform().position(); }

  engine::GameObject* player = nullptr;
  ShoreGuard* guard = nullptr;
};

TEST_F(ShoreGuardTest, SeventeenSecondsOfFullStickInAnyDirectionEndOnLand) {
  struct Case {
    const char* way;
    engine::Vec3 from;
    engine::Vec2 push;  // screen pixels from where the finger went down, y up
  };
  // South of the start lies the race pad, which opens the race: that way is
  // walked beside it, to the beach's own shore.
  const std::vector<Case> cases = {
      {"north", {0, 0.02f, -6}, {0, 400}},        {"east", {0, 0.02f, -6}, {400, 0}},
      {"south", {-6, 0.02f, -6}, {0, -400}},      {"west", {0, 0.02f, -6}, {-400, 0}},
      {"north-east", {0, 0.02f, -6}, {300, 300}}, {"south-west", {0, 0.02f, -6}, {-300, -300}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    const engine::Vec3 start = c.from;
    player->transform().SetPosition(start);
    player->GetComponent<engine::Rigidbody>()->SetVelocity(engine::Vec3{0.0f});
    const engine::Vec2 down{540, 400};
    engine::InputFeed::TouchDown(3, down);
    Frames(1);
    engine::InputFeed::TouchMove(3, down + c.push);
    Frames(17 * 60);
    const engine::Vec3 end = At();
    engine::InputFeed::TouchUp(3);
    Frames(2);
    EXPECT_GT(glm::distance(end, start), 8.0f) << "it walked";
    EXPECT_TRUE(guard->IsWalkable(end)) << "ground under it at " << end.x << ", " << end.z;
    EXPECT_GT(end.y, start.y - 0.05f) << "standing, not sinking";
    EXPECT_EQ(Get<SafeSpot>("Player")->returns, 0) << "held by the shore, never in the sea";
  }
}

TEST_F(ShoreGuardTest, APlayerPutOutOverTheSeaIsBackWhereItLastStoodWithinTwoSeconds) {
  const engine::Vec3 onLand = At();
  player->transform().SetPosition({0, 0.02f, 45});  // over open water
  Frames(2 * 60);
  EXPECT_NEAR(glm::distance(At(), onLand), 0.0f, 0.05f);
  EXPECT_LT(glm::length(player->GetComponent<engine::Rigidbody>()->velocity()), 0.01f) << "at rest";
  Frames(60);
  EXPECT_NEAR(glm::distance(At(), onLand), 0.0f, 0.05f) << "and it stays there";
}

TEST_F(ShoreGuardTest, ACarriedItemBelowTheSeaReturnsToItsPlaceInTheColumn) {
  auto* stack = Get<PlayerCollectable>("Player");
  for (int i = 0; i < 2; ++i) stack->Collect(At(), ResourceType::Type3);
  Frames(60);  // the items have flown onto the back
  engine::GameObject* item = stack->CollectedList[3].objects[1].get();
  ASSERT_NE(item, nullptr);
  const engine::Vec3 slot = item->transform().localPosition();
  item->transform().SetPosition(At() + engine::Vec3(3, -4, 0));
  Frames(2 * 60);
  EXPECT_NEAR(glm::distance(item->transform().localPosition(), slot), 0.0f, 1e-4f);
  EXPECT_GT(item->transform().position().y, 0.0f);

  // Taken off the column, it comes back to where it last was in the world.
  item->transform().SetParent(nullptr, true);
  const engine::Vec3 resting = item->transform().position();
  Frames(2);
  item->transform().SetPosition({0, -6, 60});
  Frames(2 * 60);
  EXPECT_NEAR(glm::distance(item->transform().position(), resting), 0.0f, 1e-4f);
}

}  // namespace
