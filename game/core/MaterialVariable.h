#pragma once
// A shared render material data-asset variable. Materials live for the process,
// so the variable holds one by plain pointer; none (nullptr) in a new asset.

#include "engine/render/Material.h"
#include "game/core/GenericVariable.h"

class MaterialVariable : public GenericVariable<engine::Material*> {
  BOOST_DESCRIBE_CLASS(MaterialVariable, (GenericVariable<engine::Material*>), (), (), ())
};
