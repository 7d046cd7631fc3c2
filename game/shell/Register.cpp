#include "game/shell/Register.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Window.h"
#include "game/core/CD_Panel.h"
#include "game/core/RD_IdleData.h"
#include "game/shell/BoostData.h"
#include "game/shell/BoostManager.h"
#include "game/shell/CD_TutorialData.h"
#include "game/shell/FPSDisplay.h"
#include "game/shell/GIFSprite.h"
#include "game/shell/InternetChecker.h"
#include "game/shell/RatingManager.h"
#include "game/shell/SFX_Controller.h"
#include "game/shell/SettingsManager.h"
#include "game/shell/TimeManager.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/VFX_Controller.h"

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
