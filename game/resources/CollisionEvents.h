#pragma once
// Base of the zones that react to solid contacts: the same filter and sound as
// TriggerEvents, for contact begin, every physics step of a lasting contact, and
// contact end. The sound restarts on each of them.

#include <boost/describe.hpp>
#include <string>

#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "game/resources/ZoneSound.h"

class CollisionEvents : public engine::Component {
 public:
  using Sounds = zone::Sounds;

  bool useTag = true;
  std::string targetTag;
  engine::LayerMask tagetLayer;
  Sounds sounds;

  void Start() override { SetUp(); }
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

  virtual void CollisionEnter(const engine::Collision& triggeredObject) = 0;
  virtual void CollisionExit(const engine::Collision& triggeredObject) = 0;
  virtual void CollisionStay(const engine::Collision& triggeredObject) = 0;

 protected:
  virtual void SetUp();

 private:
  bool Passes(const engine::Collision& collision) const;
  void PlaySound() const;

  BOOST_DESCRIBE_CLASS(CollisionEvents, (), (useTag, targetTag, tagetLayer, sounds), (), ())
};
