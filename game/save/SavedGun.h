#pragma once
// Saves whether the PlayerWeapon beside it has been picked up; at load the gun
// is in hand again and its pickup (`pickup`) gone from the island.

#include <boost/describe.hpp>

#include "engine/scene/Ref.h"
#include "game/save/IslandPiece.h"

namespace engine {
class GameObject;
}

class SavedGun : public IslandPiece {
 public:
  engine::Ref<engine::GameObject> pickup;

  nlohmann::json SaveState() const override;
  void RestoreState(const nlohmann::json& state) override;

  BOOST_DESCRIBE_CLASS(SavedGun, (IslandPiece), (pickup), (), ())
};
