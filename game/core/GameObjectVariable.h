#pragma once
// A shared scene object or template (weak: empty once its target is destroyed) data-asset variable.

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/GenericVariable.h"

class GameObjectVariable : public GenericVariable<engine::Ref<engine::GameObject>> {
  BOOST_DESCRIBE_CLASS(GameObjectVariable, (GenericVariable<engine::Ref<engine::GameObject>>), (),
                       (), ())
};
