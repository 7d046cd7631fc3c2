#pragma once

namespace engine {

class TypeRegistry;

// The wheeled-vehicle package's race pieces.
void RegisterVehicleTypes(TypeRegistry& registry);

}  // namespace engine
