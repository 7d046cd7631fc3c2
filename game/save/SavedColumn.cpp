/*
 * Turns the carried column into counts per resource kind and rebuilds it from them. SaveState
 * counts the objects in each kind's list; RestoreState makes that many copies of the kind's prefab
 * under the stack parent and puts them in the same lists. The counters must already be restored,
 * as they limit how many items come back.
 */
#include "game/save/SavedColumn.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <string>

#include "engine/assets/Content.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameObjectVariable.h"
#include "game/core/IntVariable.h"
#include "game/resources/PlayerCollectable.h"

namespace {
// Fixes the order in which restored items are added: all of Type0 first, Type4 last.
constexpr ResourceType kKinds[] = {ResourceType::Type0, ResourceType::Type1, ResourceType::Type2,
                                   ResourceType::Type3, ResourceType::Type4};

std::string KindName(ResourceType kind) {
  return boost::describe::enum_to_string(kind, "Type0");
}
}  // namespace

nlohmann::json SavedColumn::SaveState() const {
  nlohmann::json out = nlohmann::json::object();
  const PlayerCollectable* stack = GetComponent<PlayerCollectable>();
  if (!stack) return out;
  for (ResourceType kind : kKinds) {
    // The cast turns a negative index into a huge one, so the size check below rejects both ends
    // of the range.
    const auto k = static_cast<size_t>(stack->ReturnResourceIndex(kind));
    if (k >= stack->CollectedList.size()) continue;
    const auto& objects = stack->CollectedList[k].objects;
    // Counts only references that still point to an object, so empty slots are not saved as items.
    const auto n = std::count_if(objects.begin(), objects.end(), [](const auto& o) { return o; });
    if (n > 0) out[KindName(kind)] = n;
  }
  return out;
}

void SavedColumn::RestoreState(const nlohmann::json& state) {
  PlayerCollectable* stack = GetComponent<PlayerCollectable>();
  engine::Transform* parent = stack ? stack->ReturnStackParent() : nullptr;
  if (!parent) return;
  for (ResourceType kind : kKinds) {
    int32_t n = 0;
    if (!ReadCount(state, KindName(kind), n) || n == 0) continue;
    const auto k = static_cast<size_t>(stack->ReturnResourceIndex(kind));
    const GameObjectVariable* prefab = stack->ReturnCollectPrefab(kind);
    const engine::GameObject* original = prefab ? prefab->Value().get() : nullptr;
    if (!original || k >= stack->CollectedList.size()) continue;
    // The counter and the column agree: never more items than the kind counts.
    const int32_t counted = stack->ReturnCurrentCollectedCount(kind);
    // With 7 saved and a counter of 5, five items are made. This relies on SavedCounters restoring
    // at order -1, ahead of this piece's 0.
    if (n > counted) {
      engine::Debug::Log("island save: " + saveId + "." + KindName(kind) + " holds " +
                         std::to_string(n) + " but the counter " + std::to_string(counted) +
                         "; carrying " + std::to_string(counted));
      n = counted;
    }
    for (int32_t i = 0; i < n; ++i) {
      engine::GameObject* item = engine::Instantiate(*original, parent);
      stack->CollectedList[k].objects.emplace_back(item);
      // Filling the list directly means the total has to be raised here too, once per item.
      ++stack->TotalCollectedCount;
    }
  }
  // Called once, when the lists are complete.
  stack->SetPositionsRight();
}
