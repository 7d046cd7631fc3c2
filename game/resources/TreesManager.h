#pragma once
// A level designers' tool: records where a set of old trees stand, and plants a
// clone of a new template at each recorded place. The headless runner's
// --write-scene keeps what it planted.

#include <boost/describe.hpp>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TreesManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> OldTrees;
  std::vector<engine::Vec3> OldTreesPositions;
  std::vector<engine::Ref<engine::GameObject>> NewTrees;
  engine::TemplateRef treePrefab;
  engine::Ref<engine::Transform> treeParent;

  void GetPositions();
  void SetPositions();

  BOOST_DESCRIBE_CLASS(TreesManager, (),
                       (OldTrees, OldTreesPositions, NewTrees, treePrefab, treeParent, GetPositions,
                        SetPositions),
                       (), ())
};
