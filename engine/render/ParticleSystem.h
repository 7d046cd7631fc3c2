#pragma once
// A particle effect simulated headless, so tests and the state dump can see
// live particles; the front end only draws them.
//
// Play starts a cycle of `duration` seconds (scaled time): `burstCount`
// particles at once, then `rateOverTime` per second, each from the object's
// position in a random direction (a cone of `coneAngle` degrees about the
// object's up axis; 180 is a sphere) at `startSpeed`, living `startLifetime`
// seconds, pulled by gravity x gravityModifier. A looping system starts a new
// cycle, burst included, at the end of each one. Stop ends the emission; the
// particles alive fly out their lives and isPlaying stays true until the last
// one dies. Clear removes the particles. The random draws come from the
// system's own generator seeded with `randomSeed` at each Play, so a run is
// the same every time.

#include <boost/describe.hpp>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/random/Random.h"
#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    Color color;
    float size = 1.0f;
    float age = 0.0f;       // seconds
    float lifetime = 1.0f;  // seconds
  };

  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  int burstCount = 10;
  float rateOverTime = 0.0f;
  float startLifetime = 1.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
  float coneAngle = 25.0f;
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  uint32_t randomSeed = 1;

  // Does nothing while the system is already emitting.
  void Play();
  void Stop();
  void Clear();
  // Clear, then Play from the start of a cycle.
  void Restart();
  // Emits `count` particles now, even when not playing.
  void Emit(int count);

  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> particles() const { return particles_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Simulate(float dt);

  std::vector<Particle> particles_;
  Random random_;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float rateCarry_ = 0.0f;

  BOOST_DESCRIBE_CLASS(ParticleSystem, (),
                       (duration, loop, playOnAwake, burstCount, rateOverTime, startLifetime,
                        startSpeed, startSize, startColor, coneAngle, gravityModifier, maxParticles,
                        randomSeed, Play, Stop, Clear, Restart),
                       (), ())
};

}  // namespace engine
