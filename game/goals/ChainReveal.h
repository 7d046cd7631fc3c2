#pragma once
// Keeps an unlock out of sight until the unlock before it in the chain (the
// `after` of the GoalSource beside it) is bought, so the island shows the next
// step or two instead of every price at once. Hidden, its objects (slab, price
// tag) are inactive and its collider is off: it takes no payment and is not
// there to touch. When the one before is bought it comes up: the objects grow
// in and the price tags among them pop in. A state put back from a save shows
// it at once. An unlock with nothing before it, or bought already, shows from
// the start. Once the unlock itself is bought, `goneWhenBought` (the pad the
// player paid on) shrinks away: the bought place shows what was bought.

#include <boost/describe.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class PurchasableItem;

class ChainReveal : public engine::Component {
 public:
  // After PurchasableItem::Start, which shows or hides the item's model; before
  // the island is restored, whose purchases reveal what follows them.
  static constexpr int executionOrder = 10;

  std::vector<engine::Ref<engine::GameObject>> objects;  // hidden until revealed
  std::vector<engine::Ref<engine::GameObject>> goneWhenBought;
  float growSeconds = 0.5f;
  bool revealed = false;

  void Start() override;
  void OnDestroy() override;
  void Reveal();

  BOOST_DESCRIBE_CLASS(ChainReveal, (), (objects, goneWhenBought, growSeconds, revealed, Reveal),
                       (), ())

 private:
  void Apply(bool shown);
  void Bought();
  PurchasableItem* Before() const;

  struct Listening {
    engine::Ref<PurchasableItem> item;
    int id = -1;
  };
  std::vector<Listening> listening_;
};
