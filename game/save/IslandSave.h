#pragma once
// Keeps the island as the player left it: every IslandPiece of the scene is
// written under the "island" preferences key (one JSON object, piece id to its
// state) and restored before the first frame. A purchase saves at once, in the
// same write as the money; otherwise the island goes with every save of the
// progress (autosave, focus loss, hide, quit).
//
// Restoring runs in Start, after every other component's Start, so each piece
// finds its station set up and only changes what was bought or held.

#include <boost/describe.hpp>
#include <string>

#include "engine/scene/Component.h"

class RD_IdleData;
namespace engine {
class Scene;
}

class IslandSave : public engine::Component {
 public:
  static constexpr int executionOrder = 1000;
  static constexpr const char* kKey = "island";

  // The money record stored in the same write as a purchase.
  RD_IdleData* data = nullptr;
  // The scene holds only some of the island's pieces (the race track): the
  // entries of the others are kept without a word.
  bool partial = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Puts the island of the scene's saver into the preferences store, not yet on
  // disk; nothing before the island was restored (a save then would write over
  // it with a fresh island). Called by every save of the progress.
  static void StoreLive(const engine::Scene& scene);
  // The island's saver in `scene`, or nullptr (a scene without the island).
  static IslandSave* Live(const engine::Scene& scene);
  // Stores the island and the money and writes the file: one write for a
  // purchase and what it cost.
  void SaveNow();

  bool restored() const { return restored_; }

  // Throws ContentError naming both objects when two pieces of `scene` share an
  // id (they would restore each other's state), or naming one without an id.
  static void CheckIds(const engine::Scene& scene);

 private:
  void Restore();
  void Store();

  bool restored_ = false;

  BOOST_DESCRIBE_CLASS(IslandSave, (), (data, partial, SaveNow), (), ())
};
