/*
 * Pins down how the animator hashes parameter names, damps a float towards its goal, follows
 * transitions and refuses a write of the wrong type. The damping test uses bare animators without
 * states, while the last two tests share a small three-state machine. They set parameters, step
 * the runtime and read the state back, since transitions are taken during a step and not when a
 * parameter is set.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// Hashes are held as int, and these three values have their top bit set, so they are cast to
// unsigned before the comparison.
TEST(AnimatorTest, HashIsFnv1a32OfTheUtf8Bytes) {
  // Reference values of FNV-1a 32-bit.
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("")), 0x811C9DC5u);
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("a")), 0xE40C292Cu);
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("foobar")), 0xBF9CF968u);
}

TEST(AnimatorTest, DampedFloatApproachesItsGoalWithoutOvershoot) {
  Runtime runtime;
  auto* animator = runtime.scene().CreateObject("Player")->AddComponent<Animator>();
  const int move = Animator::StringToHash("Move");
  float previous = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    // Written by hash and read back by name, so both must reach the same parameter. The caller
    // passes no velocity, so the animator has to keep the spring's speed from one call to the
    // next.
    animator->SetFloat(move, 1.4f, 0.1f, 1.0f / 60.0f);
    const float now = animator->GetFloat("Move");
    ASSERT_GE(now, previous) << "never moves away from the goal";
    if (frame == 0) {
      EXPECT_GT(now, 0.0f);
    }
    if (frame == 5) {
      EXPECT_LT(now, 1.4f) << "damped, not set at once";
    }
    ASSERT_LE(now, 1.4f) << "never past it";
    previous = now;
  }
  // 120 frames of 1/60 s make 2 s, twenty times the damp time of 0.1 s, which leaves next to
  // nothing of the distance.
  EXPECT_NEAR(previous, 1.4f, 1e-3f);

  // The same spring as SmoothDamp with smoothTime = damp time.
  auto* other = runtime.scene().CreateObject("Other")->AddComponent<Animator>();
  float velocity = 0.0f;
  const float expected = SmoothDamp(0.0f, 1.0f, velocity, 0.3f, 0.02f);
  other->SetFloat("Move", 1.0f, 0.3f, 0.02f);
  EXPECT_FLOAT_EQ(other->GetFloat("Move"), expected);
  EXPECT_GT(expected, 0.0f);
  EXPECT_LT(expected, 0.5f);
}

struct Player {
  Runtime runtime;
  Animator* animator = nullptr;
  Player() {
    GameObject* o = runtime.scene().CreateObject("Player");
    o->SetActive(false);
    animator = o->AddComponent<Animator>();
    animator->states = {"Idle", "Run", "Attack"};
    animator->parameters = {{"Speed", AnimatorParameterType::Float},
                            {"Attack", AnimatorParameterType::Trigger},
                            {"Grounded", AnimatorParameterType::Bool, 0.0f, true}};
    // The transition with no source state can leave from any state; the test takes it from Run.
    // Attack to Idle has no condition, so the step after entering Attack leaves it again.
    animator->transitions = {
        {"Idle", "Run", {{"Speed", AnimatorConditionMode::Greater, 0.1f}}},
        {"Run", "Idle", {{"Speed", AnimatorConditionMode::Less, 0.1f}}},
        {"",
         "Attack",
         {{"Attack", AnimatorConditionMode::If}, {"Grounded", AnimatorConditionMode::If}}},
        {"Attack", "Idle", {}},
    };
    o->SetActive(true);
  }
};

TEST(AnimatorTest, StateMachineFollowsFloatBoolAndTriggerConditions) {
  Player p;
  EXPECT_EQ(p.animator->currentState(), "Idle");
  EXPECT_TRUE(p.animator->GetBool("Grounded")) << "declared default";
  p.animator->SetFloat("Speed", 0.5f);
  p.runtime.Step(0.02);
  EXPECT_EQ(p.animator->currentState(), "Run");

  p.animator->SetBool("Grounded", false);
  p.animator->SetTrigger("Attack");
  p.runtime.Step(0.02);
  EXPECT_EQ(p.animator->currentState(), "Run") << "bool condition not met";
  EXPECT_TRUE(p.animator->IsTriggerSet("Attack")) << "not consumed while unused";

  p.animator->SetBool("Grounded", true);
  p.runtime.Step(0.02);
  EXPECT_EQ(p.animator->currentState(), "Attack");
  EXPECT_FALSE(p.animator->IsTriggerSet("Attack")) << "consumed by the transition";
  // Speed is still 0.5, which would also satisfy Idle to Run, yet the state read after this step
  // is Idle: a step takes one transition and does not chain them.
  p.runtime.Step(0.02);
  EXPECT_EQ(p.animator->currentState(), "Idle");

  p.animator->SetTrigger("Attack");
  p.animator->ResetTrigger("Attack");
  // Without this, the Speed of 0.5 would move Idle to Run and hide what the reset trigger does.
  p.animator->SetFloat("Speed", 0.0f);
  p.runtime.Step(0.02);
  EXPECT_EQ(p.animator->currentState(), "Idle") << "a reset trigger fires nothing";
}

TEST(AnimatorTest, WrongTypeIsRefusedWithOneLogLine) {
  Player p;
  LogCapture log;
  p.animator->SetBool("Speed", true);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(p.animator->GetFloat("Speed"), 0.0f);
  p.animator->SetTrigger("NewOne");  // undeclared: created as a trigger
  EXPECT_TRUE(p.animator->IsTriggerSet("NewOne"));
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
