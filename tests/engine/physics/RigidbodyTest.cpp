/*
 * Drives small scenes through the engine's fixed physics step and compares the resulting position,
 * velocity and rotation with values worked out by hand. The fixture owns a fresh Runtime per test,
 * and its Body helper puts a sphere with a Rigidbody into that scene. A test sets fields,
 * velocities or forces first, then advances time with Step or Run, and then reads the transform or
 * the body. Driver and Spinner supply input from inside the step, where game scripts would. The
 * force mode cases reuse the fixture with a table of modes.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

// At this step 50 steps make one simulated second, which the expected distances rely on.
constexpr float kDt = 0.02f;

// Sets its body's velocity every physics step, as a character controller does.
class Driver : public Component {
 public:
  Vec3 velocity{0.0f};
  Rigidbody* body = nullptr;
  // The body is looked up on the same object, so the Rigidbody has to be there before the first
  // step runs. Body adds it before a test adds the driver.
  void Start() override { body = GetComponent<Rigidbody>(); }
  void FixedUpdate() override { body->SetVelocity(velocity); }
};

// Torque about world z every step, with the drag and speed cap set each step.
class Spinner : public Component {
 public:
  float torque = 0.0f;
  Rigidbody* body = nullptr;
  void Start() override { body = GetComponent<Rigidbody>(); }
  void FixedUpdate() override {
    // Drag and cap are written before the torque is added, so the step that uses the torque sees
    // both.
    body->angularDrag = 0.5f;
    body->maxAngularVelocity = 3.0f;
    body->AddTorque({0, 0, torque});
  }
};

struct RigidbodyTest : ::testing::Test {
  Runtime runtime;
  // Returns a pointer into the scene, so it is good only while the fixture's runtime lives. The
  // position is set before the Rigidbody is added, so the body starts where the test asked.
  Rigidbody* Body(Vec3 at, bool gravity = true) {
    GameObject* o = runtime.scene().CreateObject("body");
    o->transform().SetPosition(at);
    auto* rb = o->AddComponent<Rigidbody>();
    rb->useGravity = gravity;
    o->AddComponent<SphereCollider>()->radius = 0.25f;
    return rb;
  }
};

TEST_F(RigidbodyTest, VelocitySetEachStepMovesTheExpectedDistance) {
  Rigidbody* rb = Body({1, 2, 3}, false);
  rb->gameObject().AddComponent<Driver>()->velocity = {3, 0, -4};
  // 50 steps of 0.02 s add up to one second, so the distance moved equals the velocity: x goes
  // from 1 to 4 and z from 3 to -1.
  runtime.Run(50, kDt);  // 1 s
  const Vec3 p = rb->transform().position();
  EXPECT_NEAR(p.x, 1 + 3.0f, 1e-4f);
  EXPECT_NEAR(p.y, 2.0f, 1e-4f);
  EXPECT_NEAR(p.z, 3 - 4.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ThrownBodyFollowsTheGravityArc) {
  const Vec3 p0{0, 10, 0}, v0{3, 8, 1};
  Rigidbody* rb = Body(p0);
  rb->SetVelocity(v0);
  const Vec3 g = Physics::gravity();
  // The arc bound below has 9.81 written into it, so a changed default gravity should fail here
  // first.
  EXPECT_EQ(g, Vec3(0, -9.81f, 0));
  for (int n = 1; n <= 50; ++n) {
    runtime.Step(kDt);
    const float t = n * kDt;
    const Vec3 p = rb->transform().position();
    // Semi-implicit Euler: y_n = y0 + v0 t + g dt² n (n + 1) / 2, within float error...
    const float discreteY = p0.y + v0.y * t + g.y * kDt * kDt * n * (n + 1) * 0.5f;
    EXPECT_NEAR(p.y, discreteY, 2e-3f) << "step " << n;
    // ...and the continuous arc within half a step's worth of fall speed (|g| dt t / 2).
    const float arcY = p0.y + v0.y * t + 0.5f * g.y * t * t;
    // The discrete sum exceeds the arc by g dt² n / 2, which is g dt t / 2. At step 50 that is
    // 9.81 * 0.02 * 1 / 2, about 0.098, and the extra 2e-3 covers rounding.
    EXPECT_NEAR(p.y, arcY, 0.5f * 9.81f * kDt * t + 2e-3f) << "step " << n;
    EXPECT_NEAR(p.x, p0.x + v0.x * t, 1e-3f);
    EXPECT_NEAR(p.z, p0.z + v0.z * t, 1e-3f);
  }
  // After one second the vertical speed is 8 - 9.81 = -1.81, so the body is already falling.
  EXPECT_NEAR(rb->velocity().y, v0.y + g.y * 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, TorqueWithAngularDragLevelsOffAtTheMaximumAngularSpeed) {
  Rigidbody* rb = Body({0, 0, 0}, false);
  rb->gameObject().AddComponent<Spinner>()->torque = 5.0f;
  float previous = 0.0f;
  // Four simulated seconds, long enough for the spin to reach the cap and stay there. The two
  // bounds inside the loop catch an overshoot that the final check would miss.
  for (int n = 0; n < 200; ++n) {
    runtime.Step(kDt);
    const float w = rb->angularVelocity().z;
    EXPECT_GE(w, previous - 1e-5f);  // spins up, never back
    EXPECT_LE(w, 3.0f + 1e-5f);
    previous = w;
  }
  EXPECT_NEAR(rb->angularVelocity().z, 3.0f, 1e-4f);
  EXPECT_NEAR(rb->angularVelocity().x, 0.0f, 1e-5f);
  // It really turns: 3 rad/s about z for the last steps.
  const float before = EulerAngles(rb->transform().rotation()).z;
  runtime.Step(kDt);
  float turned = EulerAngles(rb->transform().rotation()).z - before;
  // The angle wraps within a turn, so a step across the seam gives a negative difference. One step
  // should turn 3 * 0.02 rad, about 3.44 degrees.
  if (turned < 0) turned += 360;
  EXPECT_NEAR(turned, 3.0f * kDt * kRad2Deg, 0.05f);
}

TEST_F(RigidbodyTest, DragDampsByOneOverOnePlusDtTimesDrag) {
  Rigidbody* rb = Body({0, 0, 0}, false);
  rb->drag = 2.0f;
  rb->SetVelocity({10, 0, 0});
  runtime.Step(kDt);
  // 10 / 1.04 is about 9.615. The position check uses this damped speed, 9.615 * 0.02 = 0.1923, so
  // it also pins the order: drag first, then the move.
  const float v = 10.0f / (1.0f + kDt * 2.0f);
  EXPECT_NEAR(rb->velocity().x, v, 1e-4f);
  EXPECT_NEAR(rb->transform().position().x, v * kDt, 1e-5f);
}

struct ForceCase {
  ForceMode mode;
  float expectedVelocity;  // after one step, mass 2, push 10 along x
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

// The mass of 2 separates the modes that divide by mass from those that do not, and gravity is off
// so that the push is the sole input.
TEST_P(ForceModeTest, ChangesVelocityByItsRule) {
  Rigidbody* rb = Body({0, 0, 0}, false);
  rb->mass = 2.0f;
  rb->AddForce({10, 0, 0}, GetParam().mode);
  runtime.Step(kDt);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedVelocity, 1e-4f);
  // No force is added before this step, so a force that was not cleared would raise the speed
  // again.
  runtime.Step(kDt);  // forces last one step; impulses stay in the velocity
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedVelocity, 1e-4f);
}

// With push 10 and mass 2, Force gives 10 / 2 * 0.02 = 0.1, Acceleration 0.2, Impulse 5 and
// VelocityChange 10. The four results differ, so mixing up two modes fails a case.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2 * kDt},
                                           ForceCase{ForceMode::Acceleration, 10.0f * kDt},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}),
                         [](const auto& info) {
                           return std::string(
                               boost::describe::enum_to_string(info.param.mode, "Unknown"));
                         });

// An impulse and a force of the same push over one step change the velocity
// alike, whatever the designer typed as the mass: both go by one mass rule.
TEST_F(RigidbodyTest, ImpulseAndForceUseTheSameMassForAnyTypedMass) {
  // Zero, negative, NaN and infinite masses cannot be divided by as they stand. The expected speed
  // therefore goes through UsableMass, the same rule the body is held to.
  const float masses[] = {2.0f, 0.0f, -3.0f, std::nanf(""), INFINITY};
  float y = 0.0f;
  for (const float mass : masses) {
    SCOPED_TRACE(mass);
    // Bodies from earlier rounds stay in the scene. Raising y by 5 per body keeps the spheres of
    // radius 0.25 from touching.
    Rigidbody* pushed = Body({0, y += 5, 0}, false);
    Rigidbody* kicked = Body({0, y += 5, 0}, false);
    pushed->mass = kicked->mass = mass;
    pushed->AddForce({10, 0, 0}, ForceMode::Force);
    kicked->AddForce({10 * kDt, 0, 0}, ForceMode::Impulse);
    runtime.Step(kDt);
    const float expected = 10 * kDt / Rigidbody::UsableMass(mass);
    // The tolerance scales with the expected speed, since the usable masses may differ by orders
    // of magnitude.
    EXPECT_NEAR(pushed->velocity().x, expected, expected * 1e-4f);
    EXPECT_NEAR(kicked->velocity().x, expected, expected * 1e-4f);
  }
}

TEST_F(RigidbodyTest, ConstraintsKinematicAndGravitySwitchHoldTheBody) {
  Rigidbody* frozen = Body({0, 5, 0});
  frozen->constraints =
      RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
  frozen->SetVelocity({1, 0, 0});
  // VelocityChange ignores mass, so without the rotation freeze this would spin the body hard.
  frozen->AddTorque({0, 0, 100}, ForceMode::VelocityChange);
  Rigidbody* kinematic = Body({5, 5, 0});
  kinematic->isKinematic = true;
  Rigidbody* floating = Body({10, 5, 0}, false);
  // Half a second: the frozen body still slides 0.5 along x, while its y would have dropped by
  // over a metre without the freeze.
  runtime.Run(25, kDt);
  EXPECT_NEAR(frozen->transform().position().y, 5.0f, 1e-5f);
  EXPECT_NEAR(frozen->transform().position().x, 0.5f, 1e-4f);
  EXPECT_EQ(frozen->transform().rotation(), Quat(1, 0, 0, 0));
  EXPECT_EQ(kinematic->transform().position(), Vec3(5, 5, 0));
  EXPECT_EQ(floating->transform().position(), Vec3(10, 5, 0));
  // Turning gravity on later takes effect at the next step.
  floating->useGravity = true;
  runtime.Step(kDt);
  EXPECT_LT(floating->transform().position().y, 5.0f);
}

TEST_F(RigidbodyTest, MovedByCodeTeleportsAndKeepsItsVelocity) {
  Rigidbody* rb = Body({0, 0, 0}, false);
  rb->SetVelocity({1, 0, 0});
  runtime.Step(kDt);
  rb->transform().SetPosition({100, 0, 0});
  rb->transform().SetRotation(Euler(0, 90, 0));
  runtime.Step(kDt);
  // The step starts from the teleported position and adds 1 * 0.02 from the velocity set earlier,
  // so moving the transform must not reset the velocity.
  EXPECT_NEAR(rb->transform().position().x, 100 + kDt, 1e-4f);
  EXPECT_NEAR(EulerAngles(rb->transform().rotation()).y, 90.0f, 1e-3f);
}

TEST_F(RigidbodyTest, TimeScaleZeroRunsNoPhysicsStep) {
  // Gravity stays on here, so even a single physics step would move the body off the origin.
  Rigidbody* rb = Body({0, 0, 0});
  runtime.time().timeScale = 0.0f;
  runtime.Run(10, kDt);
  EXPECT_EQ(rb->transform().position(), Vec3(0, 0, 0));
}

}  // namespace
