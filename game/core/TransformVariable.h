#pragma once
// A shared a scene object's placement node (weak) data-asset variable.

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/GenericVariable.h"

class TransformVariable : public GenericVariable<engine::Ref<engine::Transform>> {
  BOOST_DESCRIBE_CLASS(TransformVariable, (GenericVariable<engine::Ref<engine::Transform>>), (), (),
                       ())
};
