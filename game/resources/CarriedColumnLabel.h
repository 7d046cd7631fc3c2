#pragma once
// "n / max" over the player's carried column while a kind is at its limit, and
// one light vibration each time the column fills (when vibration is on).

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/GamePreferences.h"
#include "game/resources/PlayerCollectable.h"

class CarriedColumnLabel : public engine::Component {
 public:
  engine::Ref<PlayerCollectable> stack;
  engine::Ref<engine::Text> label;  // on a canvas; placed over the player every frame
  GamePreferences* preferences = nullptr;
  float height = 3.0f;                 // metres above the player's feet
  int32_t vibrationMilliseconds = 40;  // light: a tap, not a buzz
  bool full = false;

  void LateUpdate() override;

  BOOST_DESCRIBE_CLASS(CarriedColumnLabel, (),
                       (stack, label, preferences, height, vibrationMilliseconds, full), (), ())
};
