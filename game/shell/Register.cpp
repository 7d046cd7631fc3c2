#include "game/shell/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ReflectedTypes.h"

void RegisterShellTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<TimeManager>("TimeManager");
  registry.AddComponent<BoostManager>("BoostManager");
  registry.AddAsset<BoostData>("BoostData");
  registry.AddComponent<SFX_Controller>("SFX_Controller");
  registry.AddComponent<VFX_Controller>("VFX_Controller");
  registry.AddComponent<SettingsManager>("SettingsManager");
  registry.AddComponent<TutorialManager>("TutorialManager");
}
