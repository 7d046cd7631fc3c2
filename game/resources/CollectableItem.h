#pragma once
// A one-time pickup: the first object with the target tag to walk into it gets
// one item of its kind onto its column; the pickup's model is hidden for good.

#include <boost/describe.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "game/resources/ResourceType.h"

namespace engine {
class GameObject;
}

class CollectableItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Mesh;
  bool isCollected = false;
  std::string targetTag;
  ResourceType collectableType = ResourceType::Type0;

  void OnTriggerEnter(engine::Collider& other) override;

  BOOST_DESCRIBE_CLASS(CollectableItem, (), (Mesh, isCollected, targetTag, collectableType), (), ())
};
