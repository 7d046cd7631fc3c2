/*
 * Keeps the scene's list of enabled pieces and gives the derived pieces careful readers for saved
 * values. The readers return true only when they have written `out`; otherwise the caller's
 * default stands, so one bad field does not stop the rest.
 */
#include "game/save/IslandPiece.h"

#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

std::vector<IslandPiece*> IslandPiece::Live(const engine::Scene& scene) {
  return scene.live<IslandPiece>().All();
}

// A derived class that overrides this must still call it, or its piece drops out of Live and is
// neither saved nor restored.
void IslandPiece::OnEnable() {
  scene().live<IslandPiece>().Add(this);
}

void IslandPiece::OnDisable() {
  scene().live<IslandPiece>().Remove(this);
}

void IslandPiece::Refuse(const std::string& field, const nlohmann::json& value) const {
  engine::Debug::Log("island save: " + saveId + "." + field + " holds " + value.dump() +
                     "; ignored");
}

bool IslandPiece::ReadCount(const nlohmann::json& state, const std::string& field,
                            int32_t& out) const {
  const auto it = state.find(field);
  if (it == state.end()) return false;
  const nlohmann::json& v = *it;
  // Whole numbers only; a float such as 3.0 is accepted as written by hand.
  double d = 0.0;
  if (v.is_number_integer() || v.is_number_unsigned()) {
    d = v.get<double>();
  } else if (v.is_number_float() && std::isfinite(v.get<double>()) &&
             v.get<double>() == std::floor(v.get<double>())) {
    d = v.get<double>();
  } else {
    Refuse(field, v);
    return false;
  }
  // Checked before the cast, because converting a double outside the int32_t range is undefined. A
  // double holds every int32_t exactly, so 2147483647 passes and 2147483648 is refused.
  if (d < 0.0 || d > std::numeric_limits<int32_t>::max()) {
    Refuse(field, v);
    return false;
  }
  out = static_cast<int32_t>(d);
  return true;
}

bool IslandPiece::ReadFlag(const nlohmann::json& state, const std::string& field, bool& out) const {
  const auto it = state.find(field);
  if (it == state.end()) return false;
  // Only true and false count; a 1 or a "true" in quotes is refused.
  if (!it->is_boolean()) {
    Refuse(field, *it);
    return false;
  }
  out = it->get<bool>();
  return true;
}
