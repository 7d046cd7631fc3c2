#pragma once
// One page of the tutorial as designers write it: a picture, a title, a text.

#include <boost/describe.hpp>
#include <string>

#include "engine/render/Sprite.h"

struct TutorialItem {
  engine::Sprite* avatar = nullptr;
  std::string title;
  std::string desc;
};
BOOST_DESCRIBE_STRUCT(TutorialItem, (), (avatar, title, desc))
