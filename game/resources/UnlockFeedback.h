#pragma once
// What an unlock shows, for every purchasable of the scene: the camera glides
// to the new land and back, the land grows in from nothing, the success effects
// burst at the land (the zone's hooks play its sound). Stepping onto a purchasable
// with nothing to pay shakes its price label and plays the fail sound. Nothing
// shows while state is put back from a save.

#include <boost/describe.hpp>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/GamePreferences.h"

namespace engine {
class Transform;
}
class CameraGlide;

class PurchasableItem;

class UnlockFeedback : public engine::Component {
 public:
  GamePreferences* preferences = nullptr;
  engine::Ref<CameraGlide> glide;
  float growSeconds = 0.6f;
  float burstHeight = 0.6f;  // metres above the land

  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void Unlocked(PurchasableItem* item);
  void CannotPay(PurchasableItem* item);

  BOOST_DESCRIBE_CLASS(UnlockFeedback, (), (preferences, glide, growSeconds, burstHeight), (), ())

 private:
  struct Watched {
    engine::Ref<PurchasableItem> item;
    int purchased = -1;
    int entered = -1;
  };
  std::vector<Watched> watched_;
  struct Growing {
    engine::Ref<engine::Transform> land;
    engine::Vec3 size{1.0f};
    float age = 0.0f;
    bool started = false;
  };
  std::vector<Growing> growing_;
};
