#pragma once
// Beside the world window's paging: the shown world's price, and a badge on the
// world the player owns (the active one). Follows the window's page and the
// purchases every frame; the profit label and the buttons stay WorldManager's.

#include <boost/describe.hpp>
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class WorldManager;

class WorldLabel : public engine::Component {
 public:
  engine::Ref<WorldManager> worldManager;
  engine::Ref<engine::Text> priceText;         // "$" and the shown world's price
  engine::Ref<engine::GameObject> ownedBadge;  // shown when the shown world is the owned one

  void Update() override;

  BOOST_DESCRIBE_CLASS(WorldLabel, (), (worldManager, priceText, ownedBadge), (), ())
};
