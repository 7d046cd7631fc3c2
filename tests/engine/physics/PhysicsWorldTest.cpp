/*
 * Runs small scenes through the frame loop and checks which trigger and collision notifications an
 * object hears, and in which frame. The fixture's builders put a Recorder on the objects they
 * make; each Recorder appends lines to the fixture's log, and Of picks out those of one object.
 * Frame time equals the fixed step, so frame and physics step numbers agree and the expected
 * frames follow from speed and distance. Some tests clear the log after a set-up step, so that
 * only the events under test remain.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

constexpr double kStep = 0.02;  // one frame = one fixed step

// Writes "frame object event other" for every notification its object hears.
class Recorder : public Component {
 public:
  // Has to be set before the first step, because Add writes through it without a null test. The
  // Recorder does not own the log.
  std::vector<std::string>* log = nullptr;
  // Copies of what each collision enter delivered, kept so that tests can look at contact data
  // once the step is over.
  std::vector<Collision> collisions;

  void OnTriggerEnter(Collider& o) override { Add("enter", o); }
  void OnTriggerStay(Collider& o) override { Add("stay", o); }
  void OnTriggerExit(Collider& o) override { Add("exit", o); }
  void OnCollisionEnter(const Collision& c) override {
    Add("hit", *c.collider);
    collisions.push_back(c);
  }
  void OnCollisionStay(const Collision& c) override { Add("touch", *c.collider); }
  void OnCollisionExit(const Collision& c) override { Add("part", *c.collider); }

 private:
  void Add(const char* what, Collider& other) {
    log->push_back(std::to_string(Time::frameCount()) + " " + gameObject().name() + " " + what +
                   " " + other.gameObject().name());
  }
};

class PhysicsWorldTest : public ::testing::Test {
 protected:
  Runtime runtime;
  std::vector<std::string> log;

  GameObject* Make(const std::string& name, Vec3 at) {
    GameObject* o = runtime.scene().CreateObject(name);
    o->transform().SetPosition(at);
    // The Recorder goes on before any collider does, so the object's first event is already
    // logged.
    o->AddComponent<Recorder>()->log = &log;
    return o;
  }
  GameObject* TriggerBox(const std::string& name, Vec3 at, Vec3 size) {
    GameObject* o = Make(name, at);
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return o;
  }
  // A ball without gravity gliding at `velocity`.
  Rigidbody* Ball(const std::string& name, Vec3 at, Vec3 velocity, float radius = 0.5f) {
    GameObject* o = Make(name, at);
    auto* rb = o->AddComponent<Rigidbody>();
    rb->useGravity = false;
    // Metres per second: with steps of 0.02 s, a speed of 5 moves the ball 0.1 m per step.
    rb->SetVelocity(velocity);
    o->AddComponent<SphereCollider>()->radius = radius;
    return rb;
  }
  void Steps(int n) { runtime.Run(n, kStep); }
  // The events of one object, in order.
  std::vector<std::string> Of(const std::string& object) const {
    std::vector<std::string> out;
    for (const auto& line : log) {
      // The spaces on both sides match the listener only. The other object's name ends the line
      // with no space after it, so "17 zone enter ball" belongs to zone and not to ball. An object
      // named like an event word, such as "hit", would pick up foreign lines.
      if (line.find(" " + object + " ") != std::string::npos) out.push_back(line);
    }
    return out;
  }
};

// Expands "from..to event" runs into one line per frame.
std::vector<std::string> Expect(std::initializer_list<std::tuple<int, int, std::string>> runs) {
  std::vector<std::string> out;
  for (const auto& [from, to, text] : runs) {
    // Both ends are included, so {2, 4, ...} gives three lines and {1, 1, ...} gives one.
    for (int f = from; f <= to; ++f) out.push_back(std::to_string(f) + " " + text);
  }
  return out;
}

TEST_F(PhysicsWorldTest, GlidingBallEntersStaysAndExitsOnTheStepsItOverlaps) {
  // 0.1 m per step; sphere (r 0.5) and box (half 1) overlap while |x| < 1.5. Step n
  // starts at x = -3.05 + 0.1 (n - 1): inside from step 17 to step 46.
  TriggerBox("zone", {0, 0, 0}, {2, 2, 2});
  // Starting at -3.05 rather than -3 keeps the ball off the exact edge at 1.5: steps 16 and 17 see
  // it at -1.55 and -1.45, so rounding cannot shift the result.
  Ball("ball", {-3.05f, 0, 0}, {5, 0, 0});
  Steps(60);
  EXPECT_EQ(Of("zone"), Expect({{17, 17, "zone enter ball"},
                                {18, 46, "zone stay ball"},
                                {47, 47, "zone exit ball"}}));
  EXPECT_EQ(Of("ball"), Expect({{17, 17, "ball enter zone"},
                                {18, 46, "ball stay zone"},
                                {47, 47, "ball exit zone"}}));
}

TEST_F(PhysicsWorldTest, FastBallInsideForOneStepGetsEnterThenExitWithoutStay) {
  // 2 m per step: x = -4.2, -2.2, -0.2 (inside), 1.8, ...
  TriggerBox("zone", {0, 0, 0}, {2, 2, 2});
  Ball("ball", {-4.2f, 0, 0}, {100, 0, 0});
  Steps(6);
  // Even an overlap that lasts a single step gets both ends of the pair, in consecutive frames.
  EXPECT_EQ(Of("zone"), (std::vector<std::string>{"3 zone enter ball", "4 zone exit ball"}));
}

TEST_F(PhysicsWorldTest, BodyThatStartsInsideEntersAtTheFirstStep) {
  TriggerBox("zone", {0, 0, 0}, {4, 4, 4});
  Ball("ball", {0.5f, 0, 0}, {0, 0, 0});
  Steps(3);
  EXPECT_EQ(Of("zone"), Expect({{1, 1, "zone enter ball"}, {2, 3, "zone stay ball"}}));
}

TEST_F(PhysicsWorldTest, OverlapIsExactNotByBoundingBoxes) {
  // The sphere sits off the box's corner: their bounding boxes overlap, the shapes do not.
  TriggerBox("zone", {0, 0, 0}, {2, 2, 2});
  // The nearest box corner is (1, 1), about 0.57 away and more than the radius of 0.5, while the
  // sphere's bounding box starts at 0.9.
  Ball("near", {1.4f, 1.4f, 0}, {0, 0, 0});
  // 0.3 from the box's face, so this one does overlap. The two balls are 1.4 apart, more than
  // their radii together, and do not disturb each other.
  Ball("in", {1.3f, 0, 0}, {0, 0, 0});
  Steps(2);
  EXPECT_EQ(Of("near"), std::vector<std::string>{});
  EXPECT_EQ(Of("in").size(), 2u);
}

TEST_F(PhysicsWorldTest, StaticCollidersMovedByCodeMeetWithoutBodies) {
  GameObject* zone = TriggerBox("zone", {10, 0, 0}, {1, 1, 1});
  // Neither object has a Rigidbody; one of the two colliders being a trigger is enough for the
  // pair to report.
  Make("wall", {0, 0, 0})->AddComponent<CapsuleCollider>();
  Steps(2);
  EXPECT_TRUE(log.empty());
  zone->transform().SetPosition({0.4f, 0.5f, 0});
  Steps(1);
  zone->transform().SetPosition({10, 0, 0});
  Steps(1);
  // The whole log is compared, so this also fixes the order in which the two sides hear the event
  // within a frame.
  EXPECT_EQ(log, (std::vector<std::string>{"3 zone enter wall", "3 wall enter zone",
                                           "4 zone exit wall", "4 wall exit zone"}));
}

// Two static colliders left where they met keep meeting, step after step, until
// code moves one away: the overlap of unmoved ones is not lost while their boxes
// are left alone.
TEST_F(PhysicsWorldTest, StaticCollidersThatStayTogetherStayAndPartWhenMoved) {
  GameObject* zone = TriggerBox("zone", {0.4f, 0.5f, 0}, {1, 1, 1});
  Make("wall", {0, 0, 0})->AddComponent<CapsuleCollider>();
  // Waits where the zone is moved to later, so the last step has to end one overlap and find
  // another whose second collider never moved.
  TriggerBox("far", {10, 0, 0}, {1, 1, 1});
  Steps(4);
  zone->transform().SetPosition({10, 0, 0});
  Steps(1);
  EXPECT_EQ(
      Of("wall"),
      Expect({{1, 1, "wall enter zone"}, {2, 4, "wall stay zone"}, {5, 5, "wall exit zone"}}));
  EXPECT_EQ(Of("far"), Expect({{5, 5, "far enter zone"}}));
}

// What a collider that stops existing for physics sends while it overlaps.
struct LeaveCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table below cannot capture anything and work
  // only on their arguments.
  void (*leave)(GameObject& ball, Collider& collider);
  std::vector<std::string> zoneHears;  // frames 3 and 4; the ball left in frame 2
};

class LeaveTest : public PhysicsWorldTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, OtherSideHearsWhatTheRuleSays) {
  TriggerBox("zone", {0, 0, 0}, {2, 2, 2});
  Rigidbody* rb = Ball("ball", {0, 0, 0}, {0, 0, 0});
  Collider* collider = rb->GetComponent<Collider>();
  // Frame 1 establishes the overlap; its enter lines are cleared below so that only the reaction
  // to leaving is compared.
  Steps(1);
  // Leave between the steps of frames 1 and 2 (Update of frame 2 would do the same).
  GetParam().leave(rb->gameObject(), *collider);
  log.clear();
  Steps(2);
  // Disabling or deactivating sends an exit in the next step. A destroyed object sends none: its
  // case hears one more stay and then silence, so code that counts visitors cannot rely on exits
  // alone.
  EXPECT_EQ(Of("zone"), GetParam().zoneHears);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LeaveTest,
    ::testing::Values(LeaveCase{"ColliderDisabled",
                                [](GameObject&, Collider& c) { c.SetEnabled(false); },
                                {"2 zone exit ball"}},
                      LeaveCase{"ObjectDeactivated",
                                [](GameObject& o, Collider&) { o.SetActive(false); },
                                {"2 zone exit ball"}},
                      LeaveCase{"ObjectDestroyed",
                                [](GameObject& o, Collider&) { Destroy(&o); },
                                // Still there during frame 2 (removed at its end), gone in frame 3.
                                {"2 zone stay ball"}},
                      LeaveCase{"DisabledAndEnabledAgain",
                                [](GameObject&, Collider& c) {
                                  // Off and on again with no step in between still ends the pair:
                                  // frame 2 brings an exit and a fresh enter instead of a stay.
                                  c.SetEnabled(false);
                                  c.SetEnabled(true);
                                },
                                {"2 zone exit ball", "2 zone enter ball", "3 zone stay ball"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldTest, DisabledColliderStillHearsItsExitOnItsLiveComponents) {
  TriggerBox("zone", {0, 0, 0}, {2, 2, 2});
  Rigidbody* rb = Ball("ball", {0, 0, 0}, {0, 0, 0});
  Steps(1);
  rb->GetComponent<Collider>()->SetEnabled(false);
  log.clear();
  Steps(2);
  // The ball hears the exit too, because its Recorder is still enabled even though its collider is
  // not.
  EXPECT_EQ(log, (std::vector<std::string>{"2 zone exit ball", "2 ball exit zone"}));
}

TEST_F(PhysicsWorldTest, ChildColliderMovesWithItsBodyAndTellsTheBodyObject) {
  TriggerBox("zone", {0, 0, 0}, {2, 2, 2});
  Rigidbody* rb = Ball("body", {-5, 0, 0}, {10, 0, 0});
  GameObject* arm = runtime.scene().CreateObject("arm", &rb->transform());
  arm->transform().SetLocalPosition({0, 3, 0});
  // The arm is made directly on the scene, not through Make, so it needs its own Recorder and log
  // pointer.
  auto* armRecorder = arm->AddComponent<Recorder>();
  armRecorder->log = &log;
  auto* armBox = arm->AddComponent<BoxCollider>();
  armBox->isTrigger = true;
  // Holds before the first step: the arm has no body, so its collider belongs to the one on its
  // parent.
  EXPECT_EQ(armBox->attachedRigidbody(), rb);
  // Lift the zone onto the arm's path, clear of the body's own sphere.
  runtime.scene().Find("zone")->transform().SetPosition({0, 3, 0});
  // At 0.2 m per step the arm goes from x = -5 to x = 1 and so into the zone. The body's sphere
  // reaches up to y = 0.5, below the zone's lower face at y = 2, so whatever the body hears about
  // the zone comes from the arm.
  Steps(30);
  const auto arms = Of("arm");
  ASSERT_FALSE(arms.empty());
  EXPECT_NE(arms.front().find("arm enter zone"), std::string::npos);
  // The body's object hears its child's pair as well (as "body ... zone").
  bool bodyHeard = false;
  for (const auto& line : Of("body"))
    bodyHeard |= line.find("body enter zone") != std::string::npos;
  EXPECT_TRUE(bodyHeard);
  // The arm's own transform has to follow the simulated body: 30 steps of 0.02 s at 10 m/s are 6
  // m.
  EXPECT_NEAR(arm->transform().position().x, -5 + 10 * 30 * 0.02f, 1e-3f);
}

TEST_F(PhysicsWorldTest, FallingBoxHitsGroundOnceThenTouchesUntilGroundGoes) {
  // Half of the 1 m thickness puts the top face at y = 0, so a crate with half size 0.5 comes to
  // rest at y = 0.5.
  GameObject* ground = Make("ground", {0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
  GameObject* crate = Make("crate", {0, 2, 0});
  crate->AddComponent<Rigidbody>();
  crate->AddComponent<BoxCollider>();
  // Falling 1.5 m takes about 0.55 s, or 28 steps, which leaves the rest of the 60 for settling.
  Steps(60);
  const auto crates = Of("crate");
  ASSERT_FALSE(crates.empty());
  EXPECT_NE(crates.front().find("crate hit ground"), std::string::npos);
  int hits = 0;
  for (const auto& l : crates) hits += l.find(" hit ") != std::string::npos;
  // A second hit would mean that the contact was lost and found again while the crate settled.
  EXPECT_EQ(hits, 1);
  EXPECT_NE(crates.back().find("crate touch ground"), std::string::npos);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);

  // Refers into the Recorder's vector, so it must not be read after a further step, which could
  // add an entry and move the storage.
  const Collision& c = crate->GetComponent<Recorder>()->collisions.at(0);
  EXPECT_EQ(c.gameObject, ground);
  // The ground has a collider but no body, so there is no Rigidbody to report.
  EXPECT_EQ(c.rigidbody, nullptr);
  // Dropped from 1.5 m above contact: about sqrt(2 g h) = 5.4 m/s; the ground rises
  // toward the crate, seen from the crate.
  EXPECT_GT(c.relativeVelocity.y, 4.5f);
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_GT(c.contacts[0].normal.y, 0.9f);  // pushes the crate up
  EXPECT_EQ(Of("ground").front().find("ground hit crate") != std::string::npos, true);

  ground->GetComponent<BoxCollider>()->SetEnabled(false);
  log.clear();
  Steps(1);
  // The contact ends in the very next frame, 61, because the ground's collider was disabled and
  // not because the crate moved away.
  EXPECT_EQ(Of("crate").front(), "61 crate part ground");
}

// Components that override one hook of a kind each: they hear that hook.
class ExitOnly : public Component {
 public:
  // Counts instead of logging, so that the class overrides this one hook; overriding a second
  // would weaken what the test shows.
  int exits = 0;
  void OnTriggerExit(Collider&) override { ++exits; }
};
class PartOnly : public Component {
 public:
  int parts = 0;
  void OnCollisionExit(const Collision&) override { ++parts; }
};

TEST_F(PhysicsWorldTest, ComponentsOverridingOneHookHearIt) {
  auto* exits = TriggerBox("zone", {0, 0, 0}, {2, 2, 2})->AddComponent<ExitOnly>();
  Ball("ball", {-4.2f, 0, 0}, {100, 0, 0});  // inside at step 3 only
  // Set 20 m aside: in six steps the ball gets no further than x = 7.8, well short of the ground's
  // near edge at 18.
  GameObject* ground = Make("ground", {20, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->size = {4, 1, 4};
  // The crate's lower face starts level with the ground's top at y = 0, so the contact exists from
  // the beginning with no fall to wait for.
  GameObject* crate = Make("crate", {20, 0.5f, 0});
  crate->AddComponent<Rigidbody>();
  crate->AddComponent<BoxCollider>();
  auto* parts = crate->AddComponent<PartOnly>();
  Steps(6);
  EXPECT_EQ(exits->exits, 1);
  // The crate is still resting, so the exit hook must stay silent until the ground is disabled.
  EXPECT_EQ(parts->parts, 0);
  ground->GetComponent<BoxCollider>()->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(parts->parts, 1);
}

TEST_F(PhysicsWorldTest, TwoStaticSolidsNeverReportContacts) {
  // The box and the sphere overlap from the start, but with no body and no trigger between them
  // the pair has nothing to report, unlike the static trigger pairs above.
  Make("a", {0, 0, 0})->AddComponent<BoxCollider>();
  Make("b", {0.5f, 0, 0})->AddComponent<SphereCollider>();
  Steps(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsWorldTest, TogglingIsTriggerSwitchesBetweenTriggerAndContactEvents) {
  GameObject* zone = TriggerBox("zone", {0, 0, 0}, {2, 2, 2});
  Ball("ball", {0, 0, 0}, {0, 0, 0});
  Steps(1);
  // The flag is a plain field, so the change takes effect when the next step looks at it.
  zone->GetComponent<BoxCollider>()->isTrigger = false;
  Steps(1);
  const auto zones = Of("zone");
  ASSERT_GE(zones.size(), 3u);
  // The pair is ended as a trigger before it begins as a contact, both in frame 2, so a listener
  // gets an exit to match its enter before the hit.
  EXPECT_EQ(zones[0], "1 zone enter ball");
  EXPECT_EQ(zones[1], "2 zone exit ball");
  EXPECT_EQ(zones[2], "2 zone hit ball");
}

TEST_F(PhysicsWorldTest, SameScenarioGivesBitIdenticalResults) {
  // Builds its own Runtime and destroys it within the call, so no state can pass from the first
  // run to the second.
  auto run = [] {
    Runtime rt;
    GameObject* ground = rt.scene().CreateObject("ground");
    ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
    std::vector<Transform*> bodies;
    for (int i = 0; i < 12; ++i) {
      GameObject* o = rt.scene().CreateObject("b");
      // Three columns with small offsets, 1.1 m apart in height, make the bodies land on one
      // another and topple. With many contacts at once, any dependence on order or leftover state
      // shows up in the final poses.
      o->transform().SetPosition({0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * i, 0.1f * i});
      o->AddComponent<Rigidbody>()->SetAngularVelocity({0.1f * i, 0, 0});
      if (i % 2)
        o->AddComponent<BoxCollider>();
      else
        o->AddComponent<SphereCollider>();
      bodies.push_back(&o->transform());
    }
    rt.Run(120, kStep);
    std::vector<float> out;
    for (Transform* t : bodies) {
      out.push_back(t->position().x);
      out.push_back(t->position().y);
      out.push_back(t->position().z);
      // One rotation component is enough to reveal a difference in spin and keeps the list to four
      // numbers per body.
      out.push_back(t->rotation().w);
    }
    return out;
  };
  // Compares floats with plain equality and no tolerance, because the claim is identical results
  // and not similar ones.
  EXPECT_EQ(run(), run());
}

}  // namespace
