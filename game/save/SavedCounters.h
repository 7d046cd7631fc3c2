#pragma once
// Saves shared integer variables by asset name: the resource counters, and any
// limit a station raises for good (a bigger backpack). `onRestored` runs after
// a restore so the displays that show them can refresh.

#include <boost/describe.hpp>
#include <vector>

#include "engine/scene/EventHook.h"
#include "game/save/IslandPiece.h"

class IntVariable;

class SavedCounters : public IslandPiece {
 public:
  std::vector<IntVariable*> variables;
  engine::EventHook onRestored;

  int RestoreOrder() const override { return -1; }
  nlohmann::json SaveState() const override;
  void RestoreState(const nlohmann::json& state) override;

  BOOST_DESCRIBE_CLASS(SavedCounters, (IslandPiece), (variables, onRestored), (), ())
};
