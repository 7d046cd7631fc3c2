#pragma once
// What the two zone bases share: the tag-or-layer filter and the sound source
// made at set-up on an unnamed object at the scene root.

#include <string_view>

#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Scene;
}  // namespace engine

namespace zone {

bool Passes(const engine::GameObject& other, bool useTag, std::string_view targetTag,
            engine::LayerMask layers);
// Null without a clip.
engine::AudioSource* MakeSource(engine::Scene& scene, engine::AudioClip* clip, float volume,
                                float pitch);
void Play(const engine::Ref<engine::AudioSource>& source);

}  // namespace zone
