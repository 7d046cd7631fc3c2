#pragma once
// An ambient zombie: glides toward its target on the ground plane, closing the
// same share of the remaining distance every second, and stops for good to
// attack the first "Wall" it touches. No health, no damage.

#include <boost/describe.hpp>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class Zombie : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  float speed = 0.0f;  // share of the remaining distance per second
  bool isMove = true;
  engine::Ref<engine::Animator> animator;

  void Initialize(engine::GameObject* _target);
  // Stands for 2 seconds, then walks again.
  void Wait();
  engine::Routine StartToMove();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  BOOST_DESCRIBE_CLASS(Zombie, (), (target, speed, isMove, animator, Initialize, Wait), (), ())

 private:
  void SetAnim(const char* name, float value);
};
