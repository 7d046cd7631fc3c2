#pragma once
// The flying-icon burst played when a resource counter grows: icons from a fixed
// pool fly from one start point to the counter of the kind that grew, one every
// `delay` seconds. A burst larger than the pool launches one icon per pooled
// object; the counter itself still gains the whole amount.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

class OnResourceCollect : public engine::Component {
 public:
  float duration = 0.5f;  // seconds of each flight, and of the pause after the last launch
  float delay = 0.1f;     // seconds before each launch
  int32_t maxAmount = 10;
  engine::Vec3 startPosition{0.0f};
  engine::Ref<engine::Transform> targetPosition;
  engine::Ref<engine::GameObject> ResourceParent;
  engine::TemplateRef resourcePrefab;
  std::vector<engine::Ref<engine::GameObject>> resourceList;
  std::vector<engine::Ref<engine::Transform>> resourceTargetPositions;
  engine::Sprite* resourceSprite = nullptr;
  engine::Ref<engine::Transform> coinTargetPosition;
  engine::Sprite* coinSprite = nullptr;
  // The picture of each resource kind 1 to 4 (element k - 1), so the icons show
  // what was gained; a kind without one shows resourceSprite.
  std::vector<engine::Sprite*> resourceSprites;

  void Start() override;

  void OnCollect(int32_t _amount, int32_t _whichOne);
  void PrepareResources();
  void SetAsResource();
  void SetAsCoin();
  void DeactivateResource(int32_t _id);
  void OnCompleted();
  engine::Routine DelayedActivate(int32_t _amount);

 private:
  void SetPictures(engine::Sprite* sprite);

  BOOST_DESCRIBE_CLASS(OnResourceCollect, (),
                       (duration, delay, maxAmount, startPosition, targetPosition, ResourceParent,
                        resourcePrefab, resourceList, resourceTargetPositions, resourceSprite,
                        coinTargetPosition, coinSprite, resourceSprites, PrepareResources,
                        SetAsResource, SetAsCoin, DeactivateResource, OnCompleted),
                       (), ())
};
