// The next-goal arrow on the island: at the player's feet, toward the goal.

#include "game/goals/GoalArrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/goals/GoalSource.h"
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

// With the goal moved around the player, off screen each time, the marker at
// the screen's edge shows the way: its glyph points where the goal is on the
// screen, and it sits on that side.
TEST_F(GoalArrowTest, TheEdgeMarkerPointsTowardAGoalOffScreen) {
  const std::map<std::string, engine::Vec2> glyphs = {
      {"east", {1, 0}},  {"north_east", {1, 1}},   {"north", {0, 1}},  {"north_west", {-1, 1}},
      {"west", {-1, 0}}, {"south_west", {-1, -1}}, {"south", {0, -1}}, {"south_east", {1, -1}}};
  Launch();
  Frames(200);
  const auto first = FindNextGoal(runtime->scene());
  ASSERT_TRUE(first.has_value());
  engine::GameObject* station = first->station;
  // The one station left: wherever it goes, it stays the goal.
  for (GoalSource* source : runtime->scene().FindObjectsOfType<GoalSource>())
    if (&source->gameObject() != station) source->SetEnabled(false);
  engine::GameObject* marker = Find("Canvas/GoalMarker");
  auto* glyph = Find("Canvas/GoalMarker/Arrow")->GetComponent<engine::Image>();
  const engine::Vec3 player = Find("Player")->transform().position();
  const engine::Vec2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
  for (const engine::Vec3 offset :
       {engine::Vec3{40, 0, 0}, engine::Vec3{-40, 0, 0}, engine::Vec3{0, 0, -40},
        engine::Vec3{30, 0, -30}, engine::Vec3{-30, 0, 60}}) {
    station->transform().SetPosition(player + offset);
    Frames(2);
    const auto goal = FindNextGoal(runtime->scene());
    ASSERT_TRUE(goal && goal->station == station);
    const std::string where = std::to_string(offset.x) + ", " + std::to_string(offset.z);
    ASSERT_TRUE(marker->activeInHierarchy()) << "the goal is on screen at " << where;
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(goal->state.position);
    // Behind the camera the projection comes out mirrored through the centre.
    const engine::Vec2 projected = engine::Vec2{p.x, p.y} - centre;
    const engine::Vec2 toward = glm::normalize(p.z > 0.0f ? projected : -projected);
    if (offset.z < 0.0f && offset.x == 0.0f) {
      EXPECT_LT(p.z, 0.0f) << "meant to be behind the camera";
      EXPECT_LT(toward.y, -0.9f) << "a goal behind the camera is down the screen";
    }
    ASSERT_NE(glyph->sprite, nullptr);
    ASSERT_TRUE(glyphs.contains(glyph->sprite->glyph())) << glyph->sprite->glyph();
    const engine::Vec2 shown = glm::normalize(glyphs.at(glyph->sprite->glyph()));
    // The nearest of eight directions: within half a step of the true one.
    EXPECT_GE(glm::dot(shown, toward), std::cos(glm::radians(22.5f)) - 1e-3f)
        << glyph->sprite->glyph() << " for a goal toward " << toward.x << ", " << toward.y;
    const engine::Vec2 side =
        marker->GetComponent<engine::RectTransform>()->ScreenRect().center() - centre;
    // Within 60 degrees: it slides along the edge to keep off the top bar and the menu.
    EXPECT_GT(glm::dot(glm::normalize(side), toward), 0.5f)
        << "the marker is not on the goal's side at " << where;
  }
}

}  // namespace
