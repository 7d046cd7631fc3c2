#pragma once
// A target afloat off the cliff: a cannonball (an object tagged `ballTag`)
// that reaches it pays `scrap` scrap and `coins` coins, sinks it, and it comes
// up again `respawnSeconds` later. A sunk target pays nothing.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

class SeaTarget : public engine::Component {
 public:
  std::string ballTag = "Cannonball";
  int32_t scrap = 3;
  int32_t coins = 5;
  float respawnSeconds = 4.0f;
  engine::Ref<engine::GameObject> body;  // hidden while sunk
  engine::EventHook OnHit;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool afloat() const { return sunkFor_ <= 0.0f; }
  int32_t hits() const { return hits_; }

  BOOST_DESCRIBE_CLASS(SeaTarget, (), (ballTag, scrap, coins, respawnSeconds, body, OnHit), (), ())

 private:
  float sunkFor_ = 0.0f;
  int32_t hits_ = 0;
};
