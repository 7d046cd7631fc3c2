#include "game/core/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ReflectedTypes.h"
#include "game/core/MaterialVariable.h"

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
