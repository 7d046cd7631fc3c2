#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

AnimationCurve Curve(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys) {
  return {std::move(path), property, std::move(keys)};
}

TEST(AnimationClipTest, CurvesInterpolateBetweenKeysAndClipsWrapOrHold) {
  const AnimationCurve c =
      Curve("", AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {2, 0, 0}}, {2, {2, 4, 0}}});
  EXPECT_EQ(c.Evaluate(-1), Vec3(0, 0, 0));
  EXPECT_EQ(c.Evaluate(0.5f), Vec3(1, 0, 0));
  EXPECT_EQ(c.Evaluate(1.5f), Vec3(2, 2, 0));
  EXPECT_EQ(c.Evaluate(9), Vec3(2, 4, 0));
  // A clip time gone NaN (an infinite time scale) reads the first key, inside the keys.
  EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), Vec3(0, 0, 0));
  EXPECT_EQ(AnimationCurve{}.Evaluate(1), Vec3(0.0f));
  // A clock that overflowed to NaN reads the first key instead of past the last one.
  EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), Vec3(0, 0, 0));

  AnimationClip clip;
  clip.length = 0.5f;
  EXPECT_FLOAT_EQ(clip.ClipTime(0.75f), 0.25f);
  clip.loop = false;
  EXPECT_FLOAT_EQ(clip.ClipTime(0.75f), 0.5f);
}

// A character whose body bobs in its idle clip and leans in its run clip,
// blended by "Move"; an attack state swings the arm once and returns.
struct Character {
  Runtime runtime;
  AnimationClip idle, run, attack;
  GameObject* root = runtime.scene().CreateObject("Player");
  GameObject* body = runtime.scene().CreateObject("Body", &root->transform());
  GameObject* arm = runtime.scene().CreateObject("Arm", &body->transform());
  Animator* animator = nullptr;

  Character() {
    body->transform().SetLocalPosition({0, 1, 0});
    idle.curves = {Curve("Body", AnimatedProperty::LocalPosition,
                         {{0, {0, 1, 0}}, {0.5f, {0, 1.2f, 0}}, {1, {0, 1, 0}}})};
    run.curves = {
        Curve("Body", AnimatedProperty::LocalEulerAngles, {{0, {20, 0, 0}}, {1, {20, 0, 0}}})};
    attack.loop = false;
    attack.length = 0.4f;
    attack.curves = {Curve("Body/Arm", AnimatedProperty::LocalEulerAngles,
                           {{0, {0, 0, 0}}, {0.2f, {90, 0, 0}}, {0.4f, {0, 0, 0}}})};
    root->SetActive(false);  // wakes with its states set
    animator = root->AddComponent<Animator>();
    animator->states = {"Locomotion", "Attack"};
    animator->motions = {{"Locomotion", "Move", {{&idle, 0, {}}, {&run, 1, {}}}},
                         {"Attack", "", {{&attack, 0, {}}}}};
    animator->transitions = {{"", "Attack", {{"Attack", AnimatorConditionMode::If, 0}}},
                             {"Attack", "Locomotion", {}, 0.4f}};
    root->SetActive(true);
  }
  void Frames(int n, double dt = 0.05) {
    for (int i = 0; i < n; ++i) runtime.Step(dt);
  }
};

TEST(AnimationClipTest, TheMoveParameterBlendsIdleIntoRun) {
  Character c;
  c.Frames(5);  // a quarter second of idle: half way up its bob
  EXPECT_NEAR(c.body->transform().localPosition().y, 1.1f, 1e-4f);
  EXPECT_NEAR(c.body->transform().localEulerAngles().x, 0.0f, 1e-3f);

  c.animator->SetFloat("Move", 0.5f);
  c.Frames(
      5);  // half idle's rest bob (at 0.5 s: 1.2, blended with run's rest 1.0), half run's lean
  EXPECT_NEAR(c.body->transform().localPosition().y, 1.1f, 1e-4f);
  EXPECT_NEAR(c.body->transform().localEulerAngles().x, 10.0f, 1e-3f);

  c.animator->SetFloat("Move", 1.4f);  // past the last threshold: run alone
  c.Frames(1);
  EXPECT_NEAR(c.body->transform().localEulerAngles().x, 20.0f, 1e-3f);
  EXPECT_NEAR(c.body->transform().localPosition().y, 1.0f, 1e-4f);
}

TEST(AnimationClipTest, AnAttackPlaysOnceThenTheExitTimeReturnsToLocomotion) {
  Character c;
  c.Frames(1);
  c.animator->SetTrigger("Attack");
  c.Frames(1);
  EXPECT_EQ(c.animator->currentState(), "Attack");
  c.Frames(4);  // 0.2 s into the swing
  EXPECT_NEAR(c.arm->transform().localEulerAngles().x, 90.0f, 1e-2f);
  c.Frames(3);
  EXPECT_EQ(c.animator->currentState(), "Attack");
  c.Frames(1);  // 0.4 s played: back
  EXPECT_EQ(c.animator->currentState(), "Locomotion");
}

// A walk cycle keeps step with the walker: its speed parameter scales how fast
// it plays, zero (or a NaN) holds it, and the other clips of the state play as
// authored whatever the parameter.
TEST(AnimationClipTest, ASpeedParameterSetsHowFastItsClipPlays) {
  Runtime runtime;
  GameObject* root = runtime.scene().CreateObject("Walker");
  GameObject* leg = runtime.scene().CreateObject("Leg", &root->transform());
  GameObject* chest = runtime.scene().CreateObject("Chest", &root->transform());
  AnimationClip walk, breath;
  walk.length = breath.length = 1.0f;
  walk.curves = {
      Curve("Leg", AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {1, {40, 0, 0}}})};
  breath.curves = {
      Curve("Chest", AnimatedProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {0, 1, 0}}})};
  root->SetActive(false);
  auto* animator = root->AddComponent<Animator>();
  animator->states = {"Walk"};
  animator->motions = {{"Walk", "Blend", {{&breath, 0, {}}, {&walk, 1, "Pace"}}}};
  root->SetActive(true);
  animator->SetFloat("Blend", 0.5f);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) runtime.Step(0.05);
  };
  frames(4);  // 0.2 s with no pace yet: the walk is held at its start
  EXPECT_NEAR(leg->transform().localEulerAngles().x, 0.0f, 1e-3f);
  EXPECT_NEAR(chest->transform().localPosition().y, 0.1f, 1e-4f);  // half of 0.2
  animator->SetFloat("Pace", 0.5f);
  frames(4);  // 0.2 s at half speed: 0.1 s into the walk, blended at half
  EXPECT_NEAR(leg->transform().localEulerAngles().x, 2.0f, 1e-2f);
  EXPECT_NEAR(animator->clipTime(1), 0.1f, 1e-4f);
  animator->SetFloat("Pace", std::numeric_limits<float>::quiet_NaN());
  frames(2);
  EXPECT_NEAR(animator->clipTime(1), 0.1f, 1e-4f);
  EXPECT_NEAR(animator->clipTime(0), 0.5f, 1e-4f);
}

}  // namespace
