#pragma once
// Every game module's types, for the content reader.

namespace engine {
class TypeRegistry;
}

void RegisterGameTypes(engine::TypeRegistry& registry);

// The engine's types and the game's: everything the built-in content can name.
void RegisterContentTypes(engine::TypeRegistry& registry);
