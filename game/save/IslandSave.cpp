/*
 * Carries state between the scene's live pieces and one JSON text in the preferences store. Awake
 * checks the ids, then Start reads the text, matches its entries to pieces by id and restores
 * them. Only after that does restored_ let anything be written. Both ways of saving go through
 * Store, which lays the live pieces' state over the text already there; SaveNow also stores the
 * money and writes the file.
 */
#include "game/save/IslandSave.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/ContentError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MissingReference.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneWriteContext.h"
#include "game/core/RD_IdleData.h"
#include "game/feedback/QuietFeedback.h"
#include "game/save/IslandPiece.h"

using engine::PlayerPrefs;
using Json = nlohmann::json;

namespace {
std::string Where(const IslandPiece& piece) {
  return "\"" + engine::SceneWriteContext::PathOf(piece.gameObject()) + "\"";
}

std::string File(const engine::Scene& scene) {
  return "scene \"" + scene.name() + "\"";
}

// The island saved last, or an empty object. A text that does not parse is kept
// aside under "islandDamaged" so the next save does not lose it.
Json Saved() {
  if (!PlayerPrefs::HasKey(IslandSave::kKey)) return Json::object();
  const std::string text = PlayerPrefs::GetString(IslandSave::kKey);
  // With exceptions turned off, a text that does not parse gives a discarded value. That is not an
  // object, so it takes the same path below as valid JSON of another kind, such as a list.
  Json saved = Json::parse(text, nullptr, false);
  if (saved.is_object()) return saved;
  engine::Debug::Log(std::string("island save: \"") + IslandSave::kKey +
                     "\" is not a JSON object; starting the island afresh (the text is kept "
                     "under \"islandDamaged\")");
  PlayerPrefs::SetString("islandDamaged", text);
  return Json::object();
}
}  // namespace

void IslandSave::Awake() {
  CheckIds(scene());
}

// Restore and Store both key pieces by saveId, so an empty or shared id has to stop the scene here
// rather than mix up two pieces' state.
void IslandSave::CheckIds(const engine::Scene& scene) {
  std::map<std::string, const IslandPiece*> seen;
  for (const IslandPiece* piece : IslandPiece::Live(scene)) {
    if (piece->saveId.empty()) {
      throw engine::ContentError(File(scene), "", Where(*piece) + " has no saveId");
    }
    // On a duplicate, emplace keeps the first piece and returns its entry, which lets the message
    // name both objects.
    const auto [it, fresh] = seen.emplace(piece->saveId, piece);
    if (!fresh) {
      throw engine::ContentError(File(scene), "",
                                 Where(*it->second) + " and " + Where(*piece) +
                                     " share the saveId \"" + piece->saveId + "\"");
    }
  }
}

void IslandSave::OnEnable() {
  scene().live<IslandSave>().Add(this);
}

void IslandSave::OnDisable() {
  scene().live<IslandSave>().Remove(this);
}

void IslandSave::Start() {
  Restore();
}

void IslandSave::Restore() {
  // Must outlive `found`, which holds pointers into this object rather than copies of the states.
  const Json saved = Saved();
  std::map<std::string, IslandPiece*> pieces;
  for (IslandPiece* piece : IslandPiece::Live(scene())) pieces.emplace(piece->saveId, piece);
  std::vector<std::pair<IslandPiece*, const Json*>> found;
  for (const auto& [id, state] : saved.items()) {
    const auto it = pieces.find(id);
    if (it == pieces.end()) {
      // In a partial scene, entries without a piece are expected; Store keeps them because it
      // starts from the saved text.
      if (partial) continue;
      engine::Debug::Log("island save: no piece \"" + id +
                         "\" on the island; its entry is ignored");
    } else if (!state.is_object()) {
      engine::Debug::Log("island save: " + id + " holds " + state.dump() + "; ignored");
    } else {
      found.emplace_back(it->second, &state);
    }
  }
  // Lower orders go first: SavedCounters (-1), then pieces with the default 0, then SavedLoad (1).
  // The stable sort keeps pieces of equal order as the saved object listed them.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first->RestoreOrder() < b.first->RestoreOrder();
  });
  const QuietFeedback quiet;
  for (const auto& entry : found)
    engine::Guarded("restoring the island", [&entry] { entry.first->RestoreState(*entry.second); });
  // Set only after the last piece. A purchase event raised during the loop reaches SaveNow while
  // this is still false, so a half-restored island never overwrites the saved one.
  restored_ = true;
}

void IslandSave::Store() {
  if (!restored_) return;
  // Entries of pieces not in this scene stay: the island is kept while another
  // scene runs.
  Json island = Saved();
  for (const IslandPiece* piece : IslandPiece::Live(scene()))
    island[piece->saveId] = piece->SaveState();
  // Replaces the whole text in the store; SaveNow, not this method, asks for the file to be
  // written.
  PlayerPrefs::SetString(kKey, island.dump());
}

void IslandSave::StoreLive(const engine::Scene& scene) {
  if (IslandSave* saver = Live(scene)) saver->Store();
}

IslandSave* IslandSave::Live(const engine::Scene& scene) {
  // If several savers are enabled, the first in the list is used.
  const auto savers = scene.live<IslandSave>().All();
  return savers.empty() ? nullptr : savers.front();
}

void IslandSave::SaveNow() {
  // A purchase replayed while restoring is already on disk.
  if (!restored_) return;
  // Both stores come before the single Save, so the file gets the purchase and its cost together.
  // Without `data` the island is still written.
  Store();
  if (data) data->StoreMoney();
  PlayerPrefs::Save();
}
