#pragma once
// What the two zone bases share: the tag-or-layer filter and the sound source
// made at set-up on an unnamed object at the scene root.

#include <boost/describe.hpp>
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

// A zone's optional sound. The source is made at set-up on an object of its own
// and stays empty without a clip.
struct Sounds {
  engine::AudioClip* clip = nullptr;
  float volume = 1.0f;
  float pitch = 1.0f;
  engine::Ref<engine::AudioSource> source;

  BOOST_DESCRIBE_CLASS(Sounds, (), (clip, volume, pitch, source), (), ())
};

bool Passes(const engine::GameObject& other, bool useTag, std::string_view targetTag,
            engine::LayerMask layers);
// Null without a clip.
engine::AudioSource* MakeSource(engine::Scene& scene, engine::AudioClip* clip, float volume,
                                float pitch);
void Play(const engine::Ref<engine::AudioSource>& source);

}  // namespace zone
