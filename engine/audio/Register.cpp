#include "engine/audio/Register.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

// AudioListener is a static service, not a component.
void RegisterAudioTypes(TypeRegistry& registry) {
  // {"clip": "pop.ogg"}: an Ogg Vorbis (or PCM WAV) file of sounds/, loaded once per key.
  registry.AddReferenceKind("clip", {"sounds",
                                     [](std::string_view, const std::filesystem::path& file,
                                        AssetDatabase&) -> std::unique_ptr<Asset> {
                                       std::string error;
                                       auto clip = AudioClip::Load(file, error);
                                       if (!clip) throw std::runtime_error(error);
                                       return clip;
                                     }});
  registry.AddComponent<AudioSource>("AudioSource");
}

}  // namespace engine
