#pragma once
// The shop window's manager; it only holds the hub.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "game/core/ReferenceManager.h"

class ShopManager : public engine::Component {
 public:
  engine::Ref<ReferenceManager> referenceManager;
  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }

  BOOST_DESCRIBE_CLASS(ShopManager, (), (referenceManager), (), ())
};
