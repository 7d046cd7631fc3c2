#pragma once
// A tower's range volume that locks its tower onto one enemy at a time, until
// that enemy leaves, falls or is removed.

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine
class Tower;

class TowerTrigger : public engine::Component {
 public:
  engine::Ref<Tower> twr;
  bool lockE = false;
  engine::Ref<engine::GameObject> curTarget;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  BOOST_DESCRIBE_CLASS(TowerTrigger, (), (twr, lockE, curTarget), (), ())

 private:
  void Lock(engine::Collider& other);
};
