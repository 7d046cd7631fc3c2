#pragma once
// A stand that sells what the player hands to the Taker beside it: one item
// leaves the counter every `sellSeconds` and pays `coinsPerItem` coins, so the
// counter keeps room for the next delivery.

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/EventHook.h"
#include "game/resources/ResourceType.h"

class Taker;

class JuiceStand : public engine::Component {
 public:
  int32_t coinsPerItem = 3;
  float sellSeconds = 0.25f;
  ResourceType paidIn = ResourceType::Type0;
  engine::EventHook OnSold;  // once per item sold

  void Start() override;
  void Update() override;

  BOOST_DESCRIBE_CLASS(JuiceStand, (), (coinsPerItem, sellSeconds, paidIn, OnSold), (), ())

 private:
  Taker* taker_ = nullptr;
  float waited_ = 0.0f;
};
