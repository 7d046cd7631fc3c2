#pragma once
// Particle bursts at the place of an action: chips and leaves where a tree is
// hit, sparks at a wreck, a puff where an enemy falls or a building lands, a
// burst over newly unlocked land. One shared system per kind, moved to the
// place and emitting its burst there, so overlapping bursts at different places
// all show. Silent while state is put back from a save, and with the VFX flag off.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/core/GamePreferences.h"
#include "game/core/Singleton.h"

namespace engine {
class ParticleSystem;
}

enum class PlaceEffect : int32_t { Chips = 0, Leaves = 1, Sparks = 2, Puff = 3, Land = 4 };
BOOST_DESCRIBE_ENUM(PlaceEffect, Chips, Leaves, Sparks, Puff, Land)

class PlaceEffects : public Singleton<PlaceEffects> {
 public:
  static constexpr const char* kObjectName = "PlaceEffects";

  GamePreferences* preferences = nullptr;
  engine::Ref<engine::ParticleSystem> chips;
  engine::Ref<engine::ParticleSystem> leaves;
  engine::Ref<engine::ParticleSystem> sparks;
  engine::Ref<engine::ParticleSystem> puff;
  engine::Ref<engine::ParticleSystem> land;

  void Play(PlaceEffect effect, engine::Vec3 at);
  // Through the registered instance; nothing when the scene has none.
  static void At(PlaceEffect effect, engine::Vec3 at);

  BOOST_DESCRIBE_CLASS(PlaceEffects, (), (preferences, chips, leaves, sparks, puff, land), (), ())

 private:
  engine::ParticleSystem* System(PlaceEffect effect) const;
};

// Moves a particle system to `at` and emits its burst there; particles already
// flying stay where they are.
void BurstAt(engine::ParticleSystem& system, engine::Vec3 at);
