/*
 * Adds the sound, action cue and particle effect components to the given registry, each under a
 * string that has to be kept in step with its class name by hand.
 */
#include "game/feedback/Register.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeRegistry.h"
#include "game/core/ReferenceManager.h"
#include "game/feedback/ActionFeedback.h"
#include "game/feedback/SFX_Controller.h"
#include "game/feedback/VFX_Controller.h"

void RegisterFeedbackTypes(engine::TypeRegistry& registry) {
  registry.AddComponent<SFX_Controller>("SFX_Controller");
  registry.AddComponent<ActionFeedback>("ActionFeedback");
  registry.AddComponent<VFX_Controller>("VFX_Controller");
}
