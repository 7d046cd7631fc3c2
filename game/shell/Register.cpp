/*
 * Enters the shell module's types in a registry under string names. One function does it all, with
 * a call per type: AddComponent for what sits on scene objects and AddAsset for plain data. The
 * calls are templates on the concrete class, so the header of each registered type has to be
 * included here.
 */
#include "game/shell/Register.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/camera/CameraController.h"
#include "game/core/BoostData.h"
#include "game/core/CD_Panel.h"
#include "game/core/GameMechanic.h"
#include "game/core/GamePreferences.h"
#include "game/core/RD_IdleData.h"
#include "game/core/ReferenceManager.h"
#include "game/economy/Build.h"
#include "game/economy/IdleManager.h"
#include "game/economy/PanelController.h"
#include "game/economy/RewardManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StatsManager.h"
#include "game/economy/Upgrade.h"
#include "game/economy/Variables.h"
#include "game/economy/WorldManager.h"
#include "game/feedback/SFX_Controller.h"
#include "game/feedback/VFX_Controller.h"
#include "game/shell/BoostManager.h"
#include "game/shell/CD_TutorialData.h"
#include "game/shell/FPSDisplay.h"
#include "game/shell/GIFSprite.h"
#include "game/shell/GameController.h"
#include "game/shell/HintUntilDone.h"
#include "game/shell/InternetChecker.h"
#include "game/shell/RatingManager.h"
#include "game/shell/SettingsManager.h"
#include "game/shell/SplashManager.h"
#include "game/shell/TimeManager.h"
#include "game/shell/TutorialManager.h"

// Each string repeats its class name but is not derived from it. Renaming a class therefore leaves
// the registered name as it was until the string is edited too, and a new component of this module
// needs its own line here.
void RegisterShellTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<TimeManager>("TimeManager");
  registry.AddComponent<BoostManager>("BoostManager");
  registry.AddComponent<SettingsManager>("SettingsManager");
  registry.AddComponent<TutorialManager>("TutorialManager");
  registry.AddComponent<HintUntilDone>("HintUntilDone");
  // The tutorial data is registered as an asset, unlike the other types in this list, which are
  // components.
  registry.AddAsset<CD_TutorialData>("CD_TutorialData");
  registry.AddComponent<InternetChecker>("InternetChecker");
  registry.AddComponent<RatingManager>("RatingManager");
  registry.AddComponent<FPSDisplay>("FPSDisplay");
  registry.AddComponent<GIFSprite>("GIFSprite");
  registry.AddComponent<GameController>("GameController");
  registry.AddComponent<SplashManager>("SplashManager");
  // The hub's header sits in core, since every manager holds a reference to it,
  // but reading its fields needs every manager it lists, and only the top module
  // sees them all.
  registry.AddComponent<ReferenceManager>("ReferenceManager");
}
