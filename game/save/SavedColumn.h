#pragma once
// Saves the column the PlayerCollectable beside it carries, as a count per kind,
// and stacks it again at load straight onto the back (no flights, no counting:
// the counters come back with their own piece).

#include <boost/describe.hpp>

#include "game/save/IslandPiece.h"

class PlayerCollectable;

class SavedColumn : public IslandPiece {
 public:
  nlohmann::json SaveState() const override;
  void RestoreState(const nlohmann::json& state) override;

  BOOST_DESCRIBE_CLASS(SavedColumn, (IslandPiece), (), (), ())
};
