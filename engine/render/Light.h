#pragma once
// A directional light shining along its object's forward axis.

#include <boost/describe.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  float intensity = 1.0f;

  Vec3 direction() const;

  BOOST_DESCRIBE_CLASS(Light, (), (color, intensity), (), ())
};

}  // namespace engine
