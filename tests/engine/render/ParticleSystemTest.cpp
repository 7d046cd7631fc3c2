/*
 * Steps a runtime by small amounts of time and counts the particles of one system as it plays,
 * stops, loops, restarts and is cleared. Each test builds its own Effect, changes the settings it
 * needs and only then calls Play, which emits the burst at once, before any step.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// The member order matters: the object comes from the runtime's scene and the particle system from
// the object, so the runtime must be built first.
struct Effect {
  Runtime runtime;
  GameObject* object = runtime.scene().CreateObject("Spark");
  ParticleSystem* ps = object->AddComponent<ParticleSystem>();
  Effect() {
    object->transform().SetPosition({0, 2, 0});
    ps->burstCount = 12;
    ps->startLifetime = 0.5f;
    ps->startSpeed = 4.0f;
    ps->startColor = {1, 0.5f, 0, 1};
  }
};

TEST(ParticleSystemTest, BurstLivesItsLifetimeAtItsSpeedAndColour) {
  Effect e;
  EXPECT_FALSE(e.ps->isPlaying());
  e.ps->Play();
  EXPECT_TRUE(e.ps->isPlaying());
  ASSERT_EQ(e.ps->particleCount(), 12);
  e.runtime.Step(0.25);
  for (const auto& p : e.ps->particles()) {
    EXPECT_NEAR(glm::length(p.velocity), 4.0f, 1e-4f);
    // At 4 units a second for 0.25 s each particle is 1 unit away from the emitter at (0, 2, 0).
    EXPECT_NEAR(glm::distance(p.position, Vec3(0, 2, 0)), 1.0f, 1e-4f);
    EXPECT_EQ(p.color, (Color{1, 0.5f, 0, 1}));
    EXPECT_GT(p.velocity.y, 0.0f) << "within the cone about up";
  }
  // The age is now 0.49 s, just under the 0.5 s lifetime; the next step of 0.02 s takes it to 0.51
  // s and past it.
  e.runtime.Step(0.24);
  EXPECT_EQ(e.ps->particleCount(), 12);
  e.runtime.Step(0.02);
  EXPECT_EQ(e.ps->particleCount(), 0);
  e.runtime.Run(30, 0.02);
  EXPECT_FALSE(e.ps->isPlaying()) << "a one-shot ends after its cycle and its particles";
}

TEST(ParticleSystemTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
  Effect e;
  e.ps->loop = true;
  e.ps->startLifetime = 5.0f;
  e.ps->Play();
  e.ps->Stop();
  EXPECT_FALSE(e.ps->isEmitting());
  // Stop ends the emission only; the system counts as playing while particles are left.
  EXPECT_TRUE(e.ps->isPlaying());
  // The 3 s run also stays below the 5 s lifetime, so the 12 particles are still those of the
  // first burst.
  e.runtime.Run(60, 0.05);  // past the cycle: no new burst
  EXPECT_EQ(e.ps->particleCount(), 12);
  e.ps->Clear();
  EXPECT_FALSE(e.ps->isPlaying());
}

TEST(ParticleSystemTest, LoopRepeatsTheBurstAndRestartReplaysTheSameParticles) {
  Effect e;
  e.ps->loop = true;
  e.ps->duration = 0.2f;
  // Far longer than the run, so no particle expires and the count is the plain sum of what was
  // emitted.
  e.ps->startLifetime = 10.0f;
  e.ps->rateOverTime = 50.0f;
  e.ps->Play();
  e.runtime.Run(10, 0.02);  // one cycle: 12 + 10 from the rate, then 12 more
  EXPECT_EQ(e.ps->particleCount(), 34);
  e.ps->Play();
  EXPECT_EQ(e.ps->particleCount(), 34) << "Play while emitting does nothing";

  e.ps->Restart();
  // Copied, because the next Restart replaces the particles being compared.
  const std::vector<ParticleSystem::Particle> first(e.ps->particles().begin(),
                                                    e.ps->particles().end());
  e.ps->Restart();
  // Stops the test on a wrong count, which would make the indexing below run out of range.
  ASSERT_EQ(e.ps->particleCount(), 12);
  for (size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(e.ps->particles()[i].velocity, first[i].velocity);

  // The cap cuts the burst of 12 down to 5.
  e.ps->maxParticles = 5;
  e.ps->Restart();
  EXPECT_EQ(e.ps->particleCount(), 5);
}

}  // namespace
