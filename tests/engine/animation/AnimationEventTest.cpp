/*
 * Checks that an event on a looping clip calls the named method of a component on the animator's
 * own object, once a lap and only while the state that plays the clip is current. A bool parameter
 * moves the animator between its two states, and the runtime is stepped at 60 frames a second, so
 * frame counts stand for clip time.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace {

class Striker : public engine::Component {
 public:
  int strikes = 0;
  void Strike() { ++strikes; }
  BOOST_DESCRIBE_CLASS(Striker, (), (Strike), (), ())
};

TEST(AnimationEventTest, ALoopingClipCallsItsEventOncePerLapAndOnlyInItsState) {
  engine::Runtime runtime;
  engine::AnimationClip swing;
  swing.length = 1.0f;
  swing.loop = true;
  swing.events.push_back({0.5f, "Strike"});
  engine::GameObject* o = runtime.scene().CreateObject("Catcher");
  o->SetActive(false);  // wakes once its states are set
  auto* striker = o->AddComponent<Striker>();
  auto* animator = o->AddComponent<engine::Animator>();
  animator->states = {"Idle", "Attack"};
  animator->parameters = {{"Attack", engine::AnimatorParameterType::Bool}};
  animator->transitions = {{"Idle", "Attack", {{"Attack", engine::AnimatorConditionMode::If}}},
                           {"Attack", "Idle", {{"Attack", engine::AnimatorConditionMode::IfNot}}}};
  animator->motions = {{"Attack", "", {{&swing, 0.0f, {}}}}};
  o->SetActive(true);
  auto frames = [&](int n) {
    for (int k = 0; k < n; ++k) runtime.Step(1.0 / 60);
  };
  frames(60);
  EXPECT_EQ(striker->strikes, 0);  // idle: no clip, no event
  animator->SetBool("Attack", true);
  frames(1);  // enters the state
  // The entering frame leaves the clip at 0, so these frames bring it to 29/60 = 0.483 s, just
  // short of the event at 0.5 s; the next one reaches it.
  frames(29);
  EXPECT_EQ(striker->strikes, 0);
  frames(1);
  EXPECT_EQ(striker->strikes, 1);
  frames(59);  // the next lap's moment, 1 s later
  EXPECT_EQ(striker->strikes, 1);
  // The clip stood at 89/60 = 1.483 s; two frames carry it past 1.5 s, the event's moment in the
  // second lap.
  frames(2);
  EXPECT_EQ(striker->strikes, 2);
  animator->SetBool("Attack", false);
  frames(120);
  EXPECT_EQ(striker->strikes, 2);
}

}  // namespace
