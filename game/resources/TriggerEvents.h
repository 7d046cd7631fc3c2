#pragma once
// Base of the zones that react to objects entering and leaving a trigger volume:
// filters the other object by tag (or by layer), plays the zone's sound, then
// calls the subclass. Staying inside is not handled.

#include <boost/describe.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "game/resources/ZoneSound.h"

class TriggerEvents : public engine::Component {
 public:
  using Sounds = zone::Sounds;

  bool useTag = true;
  std::string targetTag;
  engine::LayerMask tagetLayer;
  Sounds sounds;

  void Start() override { SetUp(); }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  virtual void TriggerEnter(engine::GameObject& triggeredObject) = 0;
  virtual void TriggerExit(engine::GameObject& triggeredObject) = 0;

 protected:
  virtual void SetUp();

 private:
  bool Passes(const engine::GameObject& other) const;
  void PlaySound() const;

  BOOST_DESCRIBE_CLASS(TriggerEvents, (), (useTag, targetTag, tagetLayer, sounds), (), ())
};
