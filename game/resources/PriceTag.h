#pragma once
// What a purchasable for sale shows in the world: a translucent slab over the
// locked land, and over it, on its own canvas, the price with the icon of the
// kind it is paid in and a ring that fills as the player pays. Both go once the
// item is bought (or restored as bought). The label's text is the item's own
// price label, wired to the item's `text`.

#include <boost/describe.hpp>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressRing.h"
#include "engine/ui/RectTransform.h"
#include "game/resources/PurchasableItem.h"

class PriceTag : public engine::Component {
 public:
  engine::Ref<PurchasableItem> item;  // unset: the nearest on this object or above it
  engine::Ref<engine::RectTransform> tag;
  engine::Ref<engine::ProgressRing> ring;
  engine::Ref<engine::Image> icon;
  std::vector<engine::Sprite*> kindSprites;  // by kind index, coins first
  std::vector<engine::Color> kindColors;     // the glyph's colour, by kind index
  engine::Ref<engine::GameObject> lockedSlab;
  float height = 1.6f;  // metres above the item where the tag floats

  void Start() override;
  void LateUpdate() override;

  // How much of the full price has been paid, 0..1.
  float PaidFraction() const;

 private:
  void Place();

  BOOST_DESCRIBE_CLASS(PriceTag, (),
                       (item, tag, ring, icon, kindSprites, kindColors, lockedSlab, height), (), ())
};
