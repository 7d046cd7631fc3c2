#pragma once
// Saves what a hired Helper carries (a count: its column holds one kind, its
// giver's); at load the worker has it on its back again, heading for its
// taker. It sits outside the worker, which is hidden until its purchase is
// restored, and restores after the purchases, which hire it and raise the
// carry limit.

#include <boost/describe.hpp>

#include "engine/scene/Ref.h"
#include "game/resources/Helper.h"
#include "game/save/IslandPiece.h"

class SavedLoad : public IslandPiece {
 public:
  engine::Ref<Helper> helper;

  nlohmann::json SaveState() const override;
  void RestoreState(const nlohmann::json& state) override;
  int RestoreOrder() const override { return 1; }

  BOOST_DESCRIBE_CLASS(SavedLoad, (IslandPiece), (helper), (), ())
};
