/*
 * Decides by tag or by layer whether an object counts for a zone, and creates and plays the zone's
 * sound source.
 */
#include "game/resources/ZoneSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

namespace zone {

bool Passes(const engine::GameObject& other, bool useTag, std::string_view targetTag,
            engine::LayerMask layers) {
  if (useTag) return other.tag() == targetTag;
  // Wraps any layer number into 0 to 31, negatives too: 33 gives 1, and -1 gives -1, then 31.
  return layers.Contains(((other.layer() % 32) + 32) % 32);
}

engine::AudioSource* MakeSource(engine::Scene& scene, engine::AudioClip* clip, float volume,
                                float pitch) {
  if (!clip) return nullptr;
  engine::GameObject* holder = scene.CreateObject("");
  auto* source = holder->AddComponent<engine::AudioSource>();
  // Keeps the source silent until Play is called.
  source->playOnAwake = false;
  source->volume = volume;
  source->pitch = pitch;
  source->clip = clip;
  return source;
}

void Play(const engine::Ref<engine::AudioSource>& source) {
  if (engine::AudioSource* s = source.get()) s->Play();
}

}  // namespace zone
