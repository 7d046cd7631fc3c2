/*
 * Bundles one engine::Ref per manager in a single component, so that a manager holding the hub can
 * reach the others without a lookup of its own. IdleManager and PanelController, for example, each
 * store the pointer passed to their OnEnableInit. Nothing here fills the references or checks
 * them.
 */
#pragma once
// The scene hub's list of every manager in the scene. It has no behaviour; the
// GameController hands it to the managers.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

// Declarations are enough for the Ref fields and keep the managers' headers, some of which include
// this one, out of an include cycle. Code that calls through a field must include that manager's
// own header.
class GameController;
class PanelController;
class Variables;
class TimeManager;
class CameraController;
class SFX_Controller;
class VFX_Controller;
class GameMechanic;
class IdleManager;
class Build;
class Upgrade;
class BoostManager;
class RewardManager;
class SettingsManager;
class ShopManager;
class StatsManager;
class TutorialManager;
class WorldManager;

class ReferenceManager : public engine::Component {
 public:
  engine::Ref<GameController> gameController;
  engine::Ref<PanelController> panelController;
  engine::Ref<Variables> variables;
  engine::Ref<TimeManager> timeManager;
  engine::Ref<CameraController> cameraController;
  engine::Ref<SFX_Controller> sfxController;
  engine::Ref<VFX_Controller> vfxController;
  engine::Ref<GameMechanic> gameMechanic;
  engine::Ref<IdleManager> idleManager;
  engine::Ref<Build> build;
  engine::Ref<Upgrade> upgrade;
  engine::Ref<BoostManager> boostManager;
  engine::Ref<RewardManager> rewardManager;
  engine::Ref<SettingsManager> settingsManager;
  engine::Ref<ShopManager> shopManager;
  engine::Ref<StatsManager> statsManager;
  engine::Ref<TutorialManager> tutorialManager;
  engine::Ref<WorldManager> worldManager;

  // Boost.Describe sees just the names listed here, so a new manager needs both a field above and
  // an entry in this list.
  BOOST_DESCRIBE_CLASS(ReferenceManager, (),
                       (gameController, panelController, variables, timeManager, cameraController,
                        sfxController, vfxController, gameMechanic, idleManager, build, upgrade,
                        boostManager, rewardManager, settingsManager, shopManager, statsManager,
                        tutorialManager, worldManager),
                       (), ())
};
