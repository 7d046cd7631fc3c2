#include "game/shell/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "game/ReflectedTypes.h"
#include "game/shell/CD_TutorialData.h"
#include "game/shell/FPSDisplay.h"
#include "game/shell/GIFSprite.h"
#include "game/shell/InternetChecker.h"
#include "game/shell/RatingManager.h"

void RegisterShellTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<TimeManager>("TimeManager");
  registry.AddComponent<BoostManager>("BoostManager");
  registry.AddAsset<BoostData>("BoostData");
  registry.AddComponent<SFX_Controller>("SFX_Controller");
  registry.AddComponent<VFX_Controller>("VFX_Controller");
  registry.AddComponent<SettingsManager>("SettingsManager");
  registry.AddComponent<TutorialManager>("TutorialManager");
  registry.AddAsset<CD_TutorialData>("CD_TutorialData");
  registry.AddComponent<InternetChecker>("InternetChecker");
  registry.AddComponent<RatingManager>("RatingManager");
  registry.AddComponent<FPSDisplay>("FPSDisplay");
  registry.AddComponent<GIFSprite>("GIFSprite");
}
