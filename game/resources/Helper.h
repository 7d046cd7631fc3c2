#pragma once
// A hired worker on one line: walks to its giver, takes gifts onto its own
// column one every Giver::kStepSeconds up to the player's carry limit, walks to
// its taker and hands them over one every PlayerCollectable::kStepSeconds while
// the taker has room, then goes back. Until hired (its purchase's hook calls
// Hire) it stands still; the purchase is saved and restoring it hires again.
// What it carries is its own: the player's counters never change.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Giver;
class IntVariable;
class Taker;

class Helper : public engine::Component {
 public:
  engine::Ref<Giver> giver;
  engine::Ref<Taker> taker;
  IntVariable* carryLimit = nullptr;      // the player's limit; unset carries nothing
  engine::Ref<engine::Transform> column;  // where carried items stack
  float speed = 2.5f;                     // metres per second
  float reach = 0.8f;                     // metres from a station to use it
  float itemSpacing = 0.3f;               // height of one item on the column
  bool hired = false;

  void Hire();
  void Update() override;
  // Puts back a load saved at the last quit: `count` of the giver's gifts made
  // anew on the column (the giver keeps its own), up to the carry limit, and
  // the worker on its way to the taker with them. Returns what it carries.
  int32_t Load(int32_t count);

  int32_t carried() const { return static_cast<int32_t>(carried_.size()); }
  bool headingToGiver() const { return toGiver_; }

  BOOST_DESCRIBE_CLASS(Helper, (),
                       (giver, taker, carryLimit, column, speed, reach, itemSpacing, hired, Hire),
                       (), ())

 private:
  bool WalkTo(engine::Vec3 target);
  void Take(Giver& from);
  void Carry(engine::GameObject& item);
  void Hand(Taker& to);

  std::vector<engine::Ref<engine::GameObject>> carried_;
  bool toGiver_ = true;
  float waited_ = 0.0f;
};
