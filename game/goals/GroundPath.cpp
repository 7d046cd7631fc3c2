#include "game/goals/GroundPath.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <unordered_map>

namespace {

constexpr float kProbeStep = 0.1f;  // metres: a corner of the shore is cut by no more

// Points every probe step along the line, the ends left out: the start is where
// the walker stands and the end may lie just past the shore (a pad at the edge).
// `spare` metres before b are left out too.
bool LineClear(engine::Vec2 a, engine::Vec2 b, const std::function<bool(engine::Vec2)>& walkable,
               float spare = 0.0f) {
  const float length = glm::length(b - a);
  const int steps = static_cast<int>(length / kProbeStep);
  for (int i = 1; i < steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    if ((1.0f - t) * length < spare) break;
    if (!walkable(a + (b - a) * t)) return false;
  }
  return true;
}

}  // namespace

std::vector<engine::Vec2> FindGroundPath(engine::Vec2 from, engine::Vec2 to,
                                         const std::function<bool(engine::Vec2)>& walkable,
                                         const GroundPathOptions& options) {
  if (LineClear(from, to, walkable, options.reach)) return {to};
  const float cell = options.cell;
  const engine::Vec2 low = glm::min(from, to) - options.margin;
  const engine::Vec2 high = glm::max(from, to) + options.margin;
  const int width = static_cast<int>((high.x - low.x) / cell) + 1;
  const int depth = static_cast<int>((high.y - low.y) / cell) + 1;
  const auto point = [&](int i) {
    return low + engine::Vec2{static_cast<float>(i % width), static_cast<float>(i / width)} * cell;
  };
  const auto index = [&](engine::Vec2 p) {
    const int x = std::clamp(static_cast<int>(std::lround((p.x - low.x) / cell)), 0, width - 1);
    const int z = std::clamp(static_cast<int>(std::lround((p.y - low.y) / cell)), 0, depth - 1);
    return z * width + x;
  };
  std::unordered_map<int, bool> land;
  const auto open = [&](int i) {
    auto [it, fresh] = land.try_emplace(i, false);
    if (fresh) it->second = walkable(point(i));
    return it->second;
  };
  // A* over the grid, eight neighbours; the goal is any point beside `to`
  // (it may stand at the very edge of the ground).
  const int start = index(from);
  std::unordered_map<int, int> cameFrom{{start, start}};
  std::unordered_map<int, float> cost{{start, 0.0f}};
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  frontier.emplace(glm::length(to - point(start)), start);
  int reached = -1;
  while (!frontier.empty() && static_cast<int>(land.size()) < options.mostCells) {
    const int at = frontier.top().second;
    frontier.pop();
    if (glm::length(point(at) - to) <= std::max(1.5f * cell, options.reach)) {
      reached = at;
      break;
    }
    const int ax = at % width, az = at / width;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = ax + dx, nz = az + dz;
        if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= width || nz >= depth) continue;
        const int next = nz * width + nx;
        if (!open(next)) continue;
        const float step = (dx != 0 && dz != 0 ? 1.4142f : 1.0f) * cell;
        const float c = cost[at] + step;
        if (auto it = cost.find(next); it != cost.end() && it->second <= c) continue;
        cost[next] = c;
        cameFrom[next] = at;
        frontier.emplace(c + glm::length(to - point(next)), next);
      }
    }
  }
  if (reached < 0) return {to};
  std::vector<engine::Vec2> cells;
  for (int i = reached; i != start; i = cameFrom[i]) cells.push_back(point(i));
  std::reverse(cells.begin(), cells.end());
  cells.push_back(to);
  // Smoothed: from each corner, on along the cells while the line stays clear.
  std::vector<engine::Vec2> path;
  engine::Vec2 at = from;
  size_t i = 0;
  while (i < cells.size()) {
    size_t far = i;
    while (far + 1 < cells.size() && LineClear(at, cells[far + 1], walkable, options.reach)) ++far;
    path.push_back(cells[far]);
    at = cells[far];
    i = far + 1;
  }
  return path;
}
