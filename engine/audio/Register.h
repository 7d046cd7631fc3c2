#pragma once

namespace engine {

class TypeRegistry;

// Audio sources, and the clips of sounds/.
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
