#pragma once
// Dust kicked up at the feet while the walker moves faster than a stroll: the
// dust system (a looping one at the feet, with no burst) emits only then.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

class FootDust : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> dust;
  float minSpeed = 1.5f;  // metres per second over the ground

  void Start() override;
  void Update() override;

  BOOST_DESCRIBE_CLASS(FootDust, (), (dust, minSpeed), (), ())

 private:
  engine::Vec3 last_{0.0f};
};
