#pragma once
// A looping flip-book on a UI image: the sprite shown follows game time, so every
// flip-book with the same rate and length shows the same frame at the same moment,
// and all of them stop at time scale 0.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

class GIFSprite : public engine::Component {
 public:
  int32_t fps = 10;  // animation frames per second of game time
  std::vector<engine::Sprite*> sprites;
  engine::Ref<engine::Image> image;  // the image on this object, found before the first frame
  bool batteryState = false;         // runs only while true

  void Start() override;
  void Update() override;

  BOOST_DESCRIBE_CLASS(GIFSprite, (), (fps, sprites, image, batteryState), (), ())
};
