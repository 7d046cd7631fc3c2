#include "game/core/Register.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraController.h"
#include "game/core/BoolVariable.h"
#include "game/core/CD_Panel.h"
#include "game/core/ColorVariable.h"
#include "game/core/FloatVariable.h"
#include "game/core/GameController.h"
#include "game/core/GameMechanic.h"
#include "game/core/GameObjectVariable.h"
#include "game/core/GamePreferences.h"
#include "game/core/IntVariable.h"
#include "game/core/MaterialVariable.h"
#include "game/core/Player.h"
#include "game/core/Prefabs.h"
#include "game/core/QuaternionVariable.h"
#include "game/core/RD_IdleData.h"
#include "game/core/RD_StatsData.h"
#include "game/core/ReferenceManager.h"
#include "game/core/RewardData.h"
#include "game/core/SplashManager.h"
#include "game/core/TransformVariable.h"
#include "game/core/Variables.h"
#include "game/core/Vector2Variable.h"
#include "game/core/Vector3Variable.h"
#include "game/economy/Build.h"
#include "game/economy/IdleManager.h"
#include "game/economy/PanelController.h"
#include "game/economy/RewardManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StatsManager.h"
#include "game/economy/Upgrade.h"
#include "game/economy/WorldManager.h"
#include "game/shell/BoostData.h"
#include "game/shell/BoostManager.h"
#include "game/shell/SFX_Controller.h"
#include "game/shell/SettingsManager.h"
#include "game/shell/TimeManager.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/VFX_Controller.h"

void RegisterCoreTypes(engine::TypeRegistry& registry) {
  registry.AddAsset<BoolVariable>("BoolVariable");
  registry.AddAsset<ColorVariable>("ColorVariable");
  registry.AddAsset<FloatVariable>("FloatVariable");
  registry.AddAsset<GameObjectVariable>("GameObjectVariable");
  registry.AddAsset<IntVariable>("IntVariable");
  registry.AddAsset<MaterialVariable>("MaterialVariable");
  registry.AddAsset<QuaternionVariable>("QuaternionVariable");
  registry.AddAsset<TransformVariable>("TransformVariable");
  registry.AddAsset<Vector2Variable>("Vector2Variable");
  registry.AddAsset<Vector3Variable>("Vector3Variable");

  registry.AddAsset<GamePreferences>("GamePreferences");
  registry.AddAsset<CD_Panel>("CD_Panel");
  registry.AddAsset<Prefabs>("Prefabs");
  registry.AddAsset<RD_IdleData>("RD_IdleData");
  registry.AddAsset<RD_StatsData>("RD_StatsData");
  registry.AddAsset<RewardData>("RewardData");
  registry.AddComponent<ReferenceManager>("ReferenceManager");
  registry.AddComponent<GameController>("GameController");
  registry.AddComponent<GameMechanic>("GameMechanic");
  registry.AddComponent<Player>("Player");
  registry.AddComponent<SplashManager>("SplashManager");
  registry.AddComponent<Variables>("Variables");
}
