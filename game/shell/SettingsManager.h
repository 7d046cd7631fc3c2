#pragma once
// Member of the scene hub; its screens are built with the settings and tutorial.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "game/core/ReferenceManager.h"

class SettingsManager : public engine::Component {
 public:
  engine::Ref<ReferenceManager> referenceManager;
  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }

  BOOST_DESCRIBE_CLASS(SettingsManager, (), (referenceManager), (), ())
};
