#pragma once
// A way on foot between two points of the island's ground: the straight line
// when it stays on land, otherwise a grid search around the water (to a bridge
// and over it), smoothed to the few corners a player would walk to.

#include <functional>
#include <vector>

#include "engine/math/Math.h"

struct GroundPathOptions {
  float cell = 0.75f;     // metres between the searched points
  float margin = 16.0f;   // how far past the two ends the search may go
  int mostCells = 20000;  // the search gives up past this many points
  float reach = 0.0f;     // metres around `to` that need not be walkable (the station itself)
};

// The corners to walk to in turn, ending at `to`; a single `to` when the line
// is clear, or when no way on land was found (the walker goes straight, as it
// would without a path). `walkable` answers for one ground point.
std::vector<engine::Vec2> FindGroundPath(engine::Vec2 from, engine::Vec2 to,
                                         const std::function<bool(engine::Vec2)>& walkable,
                                         const GroundPathOptions& options = {});
