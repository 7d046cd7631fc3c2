#pragma once
// A run's pacing as data: the frame of each milestone and, every `every`
// frames, the resource counters and the idle money. Written as JSON for the
// pacing report (scripts/pacing), which draws it.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class Content;
}

namespace driftwood {

class Timeline {
 public:
  explicit Timeline(int every) : every_(every > 0 ? every : 1) {}

  void Milestone(const std::string& name, int frame);
  // Samples at frame 0, every `every` frames and at `last`, the run's last frame.
  void Frame(int frame, int last, const engine::Content& content);

  nlohmann::json ToJson(double fps, uint64_t seed) const;

 private:
  int every_;
  nlohmann::json milestones_ = nlohmann::json::array();
  nlohmann::json samples_ = nlohmann::json::array();
};

}  // namespace driftwood
