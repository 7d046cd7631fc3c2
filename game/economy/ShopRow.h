#pragma once
// What every row of the build and research shop windows shows: icon, title,
// description, a fill bar, a count and a price, and a badge shown once the row
// is at its limit. The rows add their own button and their click, which names
// their shop.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ShopRow : public engine::Component {
 public:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descText;
  engine::Ref<engine::Image> statusImage;
  engine::Ref<engine::Text> statusText;
  engine::Ref<engine::Text> priceText;
  int32_t btnNo = 0;                           // the row index, set when the row is made
  engine::Ref<engine::GameObject> limitBadge;  // optional: "MAX", shown at the limit

  BOOST_DESCRIBE_CLASS(ShopRow, (),
                       (iconImage, titleText, descText, statusImage, statusText, priceText, btnNo,
                        limitBadge),
                       (), ())
};
