#include "game/core/Register.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/BoolVariable.h"
#include "game/core/ColorVariable.h"
#include "game/core/FloatVariable.h"
#include "game/core/GameObjectVariable.h"
#include "game/core/IntVariable.h"
#include "game/core/MaterialVariable.h"
#include "game/core/QuaternionVariable.h"
#include "game/core/TransformVariable.h"
#include "game/core/Vector2Variable.h"
#include "game/core/Vector3Variable.h"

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
}
