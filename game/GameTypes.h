#pragma once
// Every game module's types, for the content reader.

namespace engine {
class TypeRegistry;
}

void RegisterGameTypes(engine::TypeRegistry& registry);
