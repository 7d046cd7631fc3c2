#include "game/feedback/Register.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeRegistry.h"
#include "game/camera/CameraGlide.h"
#include "game/core/ReferenceManager.h"
#include "game/feedback/FootDust.h"
#include "game/feedback/GainPopups.h"
#include "game/feedback/HarvestFeedback.h"
#include "game/feedback/LabelShake.h"
#include "game/feedback/PlaceEffects.h"
#include "game/feedback/SFX_Controller.h"
#include "game/feedback/UnlockFeedback.h"
#include "game/feedback/VFX_Controller.h"
#include "game/resources/PurchasableItem.h"
#include "game/resources/TreeHealth.h"

void RegisterFeedbackTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<SFX_Controller>("SFX_Controller");
  registry.AddComponent<VFX_Controller>("VFX_Controller");
  registry.AddComponent<PlaceEffects>("PlaceEffects");
  registry.AddComponent<GainPopups>("GainPopups");
  registry.AddComponent<HarvestFeedback>("HarvestFeedback");
  registry.AddComponent<UnlockFeedback>("UnlockFeedback");
  registry.AddComponent<LabelShake>("LabelShake");
  registry.AddComponent<FootDust>("FootDust");
}
