/*
 * Base for components that work through a ReferenceManager: OnEnableInit stores the one passed in,
 * and until then the reference is empty.
 */
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "game/core/ReferenceManager.h"

class GameMechanic : public engine::Component {
 public:
  engine::Ref<ReferenceManager> referenceManager;
  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }

  BOOST_DESCRIBE_CLASS(GameMechanic, (), (referenceManager), (), ())
};
