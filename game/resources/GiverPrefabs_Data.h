#pragma once
// One gift template per resource kind, indexed Type0 to Type4.

#include <boost/describe.hpp>
#include <vector>

#include "engine/reflect/Asset.h"

class GameObjectVariable;

class GiverPrefabs_Data : public engine::DataAsset {
 public:
  std::vector<GameObjectVariable*> Prefabs;

  BOOST_DESCRIBE_CLASS(GiverPrefabs_Data, (), (Prefabs), (), ())
};
