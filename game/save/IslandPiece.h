#pragma once
// Something on the island the player paid for or holds, saved with the island
// under its own id. A station that keeps such state derives from this (or sits
// beside the component it saves) and says how to write and restore it; the
// island's saver finds every live piece and keeps them in one preferences key.

#include <boost/describe.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class IslandPiece : public engine::Component {
 public:
  // Stable across moves and renames of the object; unique on the island.
  std::string saveId;

  // What to keep, as a JSON object.
  virtual nlohmann::json SaveState() const = 0;
  // Restores from what SaveState wrote, without replaying effects. A value that
  // is damaged (wrong type, negative, not finite) is skipped with a log line
  // naming it; the rest of the entry still loads.
  virtual void RestoreState(const nlohmann::json& state) = 0;

  // Lower restores first: values that others check (the counters) come back
  // before the pieces that check them.
  virtual int RestoreOrder() const { return 0; }

  // The enabled pieces of a scene, in creation order.
  static std::vector<IslandPiece*> Live(const engine::Scene& scene);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // A log line for a value of this piece that is not used: "<id>.<field> holds
  // <what>; ignored".
  void Refuse(const std::string& field, const nlohmann::json& value) const;
  // The count under `field`: a whole number from 0 up; absent or damaged (then
  // with a log line) gives nothing.
  bool ReadCount(const nlohmann::json& state, const std::string& field, int32_t& out) const;
  bool ReadFlag(const nlohmann::json& state, const std::string& field, bool& out) const;

  BOOST_DESCRIBE_CLASS(IslandPiece, (), (saveId), (), ())
};
