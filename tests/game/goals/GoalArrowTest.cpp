// The next-goal arrow on the island: at the player's feet, toward the goal.

#include "game/goals/GoalArrow.h"

#include <gtest/gtest.h>

#include "game/goals/NextGoal.h"
#include "tests/game/GameFixture.h"

namespace {

class GoalArrowTest : public gametest::GameFixture {};

TEST_F(GoalArrowTest, PointsFromThePlayersFeetTowardTheNextGoalAndHidesOnIt) {
  Launch();
  Frames(200);  // past the splash
  engine::GameObject* player = Find("Player");
  engine::GameObject* arrow = Find("GoalArrow/Arrow");
  const auto goal = FindNextGoal(runtime->scene());
  ASSERT_TRUE(goal.has_value()) << "a fresh island has something to do";
  ASSERT_TRUE(arrow->activeInHierarchy());
  engine::Vec3 toward = goal->state.position - player->transform().position();
  toward.y = 0.0f;
  engine::Vec3 offset = arrow->transform().position() - player->transform().position();
  offset.y = 0.0f;
  EXPECT_NEAR(glm::length(offset), 1.0f, 1e-3f);
  EXPECT_GT(glm::dot(glm::normalize(offset), glm::normalize(toward)), 0.999f);
  EXPECT_GT(glm::dot(arrow->transform().forward(), glm::normalize(toward)), 0.999f);

  // Standing on the goal: nowhere to point.
  player->transform().SetPosition(goal->state.position);
  Frames(1);
  const auto now = FindNextGoal(runtime->scene());
  const bool sameGoal = now && now->station == goal->station;
  EXPECT_TRUE(!sameGoal || !arrow->activeInHierarchy()) << "shown while standing on its goal";
}

}  // namespace
