#pragma once
// The tutorial's pages as designers' data; the pages in the scene show them.

#include <boost/describe.hpp>
#include <vector>

#include "engine/reflect/Asset.h"
#include "game/shell/TutorialItem.h"

class CD_TutorialData : public engine::DataAsset {
 public:
  std::vector<TutorialItem> tutorialItems;

  BOOST_DESCRIBE_CLASS(CD_TutorialData, (), (tutorialItems), (), ())
};
