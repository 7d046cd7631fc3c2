#pragma once

namespace engine {
class TypeRegistry;
}

// The feedback module's components: sound and particle effects.
void RegisterFeedbackTypes(engine::TypeRegistry& registry);
