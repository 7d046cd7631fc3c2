#pragma once
// Saves the PurchasableItem beside it: what was paid of its price and whether it
// was bought. A completed purchase is written at once, with the money.

#include <boost/describe.hpp>

#include "game/save/IslandPiece.h"

class PurchasableItem;

class SavedPurchase : public IslandPiece {
 public:
  void Awake() override;
  nlohmann::json SaveState() const override;
  void RestoreState(const nlohmann::json& state) override;

 private:
  PurchasableItem* Item() const;

  BOOST_DESCRIBE_CLASS(SavedPurchase, (IslandPiece), (), (), ())
};
