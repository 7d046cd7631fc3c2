#pragma once

namespace engine {
class TypeRegistry;
}

// The feedback module's components: sound and particle effects, and the
// actions' cues.
void RegisterFeedbackTypes(engine::TypeRegistry& registry);
