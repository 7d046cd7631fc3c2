#pragma once
// The scene hub's controller: hands the ReferenceManager of its own object to the
// managers each time it is enabled, under the feature flags, and offers a few
// scene operations for designers' hooks.

#include <boost/describe.hpp>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "game/core/GameStatus.h"
#include "game/core/ReferenceManager.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine
class GamePreferences;
class RD_IdleData;

class GameController : public engine::Component {
 public:
  engine::Ref<ReferenceManager> referenceManager;
  GameStatus gameStatus = GameStatus::Menu;
  RD_IdleData* data = nullptr;
  GamePreferences* gamePreferences = nullptr;

  void Awake() override;
  void OnEnable() override;

  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }
  // Loads the active scene again by name, restarting the whole start-up sequence.
  void ReloadScene();
  void DestroyObjectsWithTag(std::string tag);
  void SetObjectRotation(engine::GameObject* obj, engine::Vec3 rotation);
  void ColliderTrigger(engine::BoxCollider* boxCollider, bool trigger);
  void ColliderEnabled(engine::BoxCollider* boxCollider, bool enabled);

 private:
  void WireHub();

  BOOST_DESCRIBE_CLASS(GameController, (),
                       (referenceManager, gameStatus, data, gamePreferences, ReloadScene,
                        DestroyObjectsWithTag, SetObjectRotation, ColliderTrigger, ColliderEnabled),
                       (), ())
};
