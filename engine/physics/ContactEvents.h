#pragma once
// The trigger and contact pairs of a PhysicsWorld from one step to the next, and
// the exit, enter and stay calls they make on the components of both sides, pairs
// in order of the two colliders' instance ids.

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/scene/Ref.h"

class btCollisionDispatcher;

namespace engine {

class Collider;
struct PhysicsEntry;

class ContactEvents {
 public:
  enum class PairKind { Trigger, Contact };
  enum class Phase { Enter, Stay, Exit };

  struct Pair {
    uint64_t idA = 0, idB = 0;
    PairKind kind = PairKind::Trigger;
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::vector<ContactPoint> points;  // seen from a

    auto key() const { return std::tie(idA, idB, kind); }
  };

  // During the step, for a pair with a trigger whose boxes overlap: notes which
  // of their colliders touch. Two still entries that neither moved nor were
  // rebuilt touch as they did.
  void TestTriggerPair(PhysicsEntry& ea, PhysicsEntry& eb);

  // After the step: the pairs overlapping now (triggers, from TestTriggerPair) or
  // touching (contacts, from the step's manifolds).
  void Collect(btCollisionDispatcher& dispatcher);

  // Exits for the pairs that ended outside a step, then exit, enter or stay for
  // every pair of the collected set and the one before. The collected set is
  // current before anyone hears of it, so a handler that disables a collider
  // ends the right pairs.
  void Deliver();

  // A collider leaving the world: the pairs it was in end now, and the other
  // side hears the exit at the next delivery.
  void Forget(const Collider& c);

 private:
  struct EndedPair {
    Ref<Collider> a, b;
    PairKind kind;
  };

  struct Event {
    Phase phase;
    PairKind kind;
    Collider* a;
    Collider* b;
    size_t firstPoint, pointCount;  // in points_
  };

  std::vector<Pair> pairs_;  // overlapping after the latest step, sorted by key
  std::vector<EndedPair> ended_;
  std::vector<Pair> collected_;     // the set Collect found, until Deliver
  std::vector<Pair> triggerPairs_;  // found by the overlap test during this step
  // Deliver's calls, kept between steps so that a step allocates nothing.
  std::vector<Event> events_;
  std::vector<ContactPoint> points_;
};

}  // namespace engine
