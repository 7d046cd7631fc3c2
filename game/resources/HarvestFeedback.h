#pragma once
// What a harvestable shows beside its own shake: bursts at each hit (chips and
// leaves from a tree, sparks from a wreck), "+N" of its yield when it falls,
// and a falling copy of its model that tips over away from the player and
// shrinks away, so it leaves over a few frames instead of vanishing between two.
// The copy is only the model's looks: nothing on it can be hit or touched.
// Listens to the TreeHealth of its own object, whatever its hooks are wired to.

#include <boost/describe.hpp>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/feedback/PlaceEffects.h"

namespace engine {
class GameObject;
}
class TreeHealth;

class HarvestFeedback : public engine::Component {
 public:
  std::vector<PlaceEffect> hitEffects;
  std::vector<PlaceEffect> fallEffects;
  float hitHeight = 1.2f;    // metres above the root where hits burst
  float fallSeconds = 0.6f;  // how long the falling copy shows
  float fallAngle = 85.0f;   // degrees it tips over; 0 only shrinks

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void Hit();
  void Felled();

  // The falling copy while it shows.
  engine::GameObject* falling() const { return falling_.get(); }

  BOOST_DESCRIBE_CLASS(HarvestFeedback, (),
                       (hitEffects, fallEffects, hitHeight, fallSeconds, fallAngle, Hit, Felled),
                       (), ())

 private:
  engine::Ref<TreeHealth> tree_;
  int hitListener_ = -1;
  int deathListener_ = -1;
  engine::Ref<engine::GameObject> falling_;
  engine::Quat fallStart_{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Vec3 fallAxis_{1.0f, 0.0f, 0.0f};
  engine::Vec3 fallScale_{1.0f};
  float fallAge_ = 0.0f;
};
