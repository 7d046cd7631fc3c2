#pragma once
// The labels of a statistics row: entry 0 its title, entry 1 its value.

#include <boost/describe.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class PrefabElements : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Text>> texts;

  BOOST_DESCRIBE_CLASS(PrefabElements, (), (texts), (), ())
};
