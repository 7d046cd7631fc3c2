/*
 * Simulates particles on the CPU: each Update moves the live ones, drops those past their
 * lifetime, then emits what the current cycle owes. Particles are created in Emit alone, so the
 * maxParticles cap holds for bursts, the steady rate and direct calls alike. Stop leaves live
 * particles moving, while OnDisable discards them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr float kGravity = -9.81f;  // m/s^2 along world y
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  if (emitting_) return;
  random_.Seed(randomSeed);
  emitting_ = true;
  cycleTime_ = 0.0f;
  rateCarry_ = 0.0f;
  Emit(burstCount);
}

void ParticleSystem::Stop() {
  emitting_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Restart() {
  Clear();
  // Play returns early while emitting_ is set, so it has to be cleared first.
  emitting_ = false;
  Play();
}

void ParticleSystem::Emit(int count) {
  const Vec3 origin = transform().position();
  const Quat rotation = transform().rotation();
  const float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * kDeg2Rad);
  // Particles over the cap are dropped, not queued for later.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    // Uniform over the spherical cap about local up.
    const float cosTheta = Lerp(1.0f, cosMax, random_.Value());
    // Rounding could push cosTheta just past 1; the max keeps sqrt from getting a negative number.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random_.Range(0.0f, 2.0f * kPi);
    const Vec3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    Particle p;
    p.position = origin;
    p.velocity = rotation * local * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = startLifetime;
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y += kGravity * gravityModifier * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  cycleTime_ += dt;
  if (rateOverTime > 0.0f) {
    // Only the part of dt before the cycle's end counts: with duration 1 and cycleTime_ at 1.1
    // after a step of 0.3, that is 0.2 s.
    const float inCycle = std::min(dt, std::max(0.0f, dt - (cycleTime_ - duration)));
    rateCarry_ += rateOverTime * inCycle;
    // The tolerance keeps float sums of frame deltas from losing a particle.
    const int n = static_cast<int>(rateCarry_ + 1e-4f);
    // The fraction carries over: at 10 per second and steps of 0.25 s, 2 particles come now and 3
    // in the next step.
    rateCarry_ -= static_cast<float>(n);
    Emit(n);
  }
  if (cycleTime_ + 1e-5f >= duration) {
    if (loop && duration > 0.0f) {
      // Keeping the overshoot stops loops from drifting; the max covers a cycle that the tolerance
      // ended slightly early.
      cycleTime_ = std::max(0.0f, cycleTime_ - duration);
      Emit(burstCount);
    } else {
      emitting_ = false;
    }
  }
}

}  // namespace engine
