#pragma once
// The build shop's designers' data: one BuildModel per item, with the template
// of the building and its placement points.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/reflect/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateRef.h"

struct ObjectsModel {
  engine::TemplateRef objPrefab;
  // World positions; their count caps the copies and is the fill bar's denominator.
  std::vector<engine::Vec3> objPoints;
};
BOOST_DESCRIBE_STRUCT(ObjectsModel, (), (objPrefab, objPoints))

struct BuildModel {
  engine::Sprite* itemSprite = nullptr;
  std::string itemTitle;
  std::string itemDesc;
  ObjectsModel itemPrefab;
};
BOOST_DESCRIBE_STRUCT(BuildModel, (), (itemSprite, itemTitle, itemDesc, itemPrefab))

class CD_Build : public engine::DataAsset {
 public:
  engine::TemplateRef ItemPrefab;
  std::vector<BuildModel> buildItems;

  BOOST_DESCRIBE_CLASS(CD_Build, (), (ItemPrefab, buildItems), (), ())
};

class RD_Build : public engine::DataAsset {
 public:
  std::vector<int32_t> buildAmounts;
  std::vector<int32_t> buildPrices;  // the stored values are the starting prices

  BOOST_DESCRIBE_CLASS(RD_Build, (), (buildAmounts, buildPrices), (), ())
};
