#pragma once
// Member of the scene hub; the follow camera is built with the camera rig.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "game/core/ReferenceManager.h"

class CameraController : public engine::Component {
 public:
  engine::Ref<ReferenceManager> referenceManager;
  void OnEnableInit(ReferenceManager* hub) { referenceManager = hub; }

  BOOST_DESCRIBE_CLASS(CameraController, (), (referenceManager), (), ())
};
