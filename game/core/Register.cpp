/*
 * Enters the core data assets and two components in the type registry, each under a text name. The
 * shared variable assets come first, then the settings, panel, idle, statistics, reward and boost
 * data. The templates are instantiated with the concrete classes, which is why each class's full
 * header is included here while Register.h only forward-declares the registry.
 */
#include "game/core/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/core/BoolVariable.h"
#include "game/core/BoostData.h"
#include "game/core/CD_Panel.h"
#include "game/core/ColorVariable.h"
#include "game/core/FloatVariable.h"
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
#include "game/core/RewardData.h"
#include "game/core/TransformVariable.h"
#include "game/core/Vector2Variable.h"
#include "game/core/Vector3Variable.h"

// The registry is borrowed by reference and filled in place.
void RegisterCoreTypes(engine::TypeRegistry& registry) {
  // The name is a plain string that the compiler does not tie to the class: renaming the C++ type
  // leaves it as it was, and a misspelling still compiles.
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
  // GameMechanic and Player go through AddComponent because they are attached to scene objects;
  // the other entries are assets.
  registry.AddComponent<GameMechanic>("GameMechanic");
  registry.AddComponent<Player>("Player");
  registry.AddAsset<BoostData>("BoostData");
}
