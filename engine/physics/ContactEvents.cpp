/*
 * Turns the overlaps and contacts of a step into Enter, Stay and Exit calls on components. Trigger
 * pairs are tested first and queued; Collect joins them with Bullet's contact points into one
 * sorted list without repeats; Deliver compares that list with the previous one and calls the
 * listeners. Collect empties the trigger queue, so a step's trigger tests must run before it.
 * Forget may cut in at any time, even from a handler, and leaves the Exit calls it owes to the
 * next Deliver.
 */
#include "engine/physics/ContactEvents.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MissingReference.h"

namespace engine {

namespace {

using Pair = ContactEvents::Pair;
using PairKind = ContactEvents::PairKind;

bool ByKey(const Pair& x, const Pair& y) {
  return x.key() < y.key();
}

// Puts the lower instance id first, so ids 9 and 4 give the same pair in whichever order they
// arrive. Without this a lasting overlap could look like an Exit and an Enter.
Pair MakeTriggerPair(Collider& x, Collider& y) {
  Pair p;
  p.kind = PairKind::Trigger;
  p.a = x.instanceId() < y.instanceId() ? &x : &y;
  p.b = p.a == &x ? &y : &x;
  p.idA = p.a->instanceId();
  p.idB = p.b->instanceId();
  return p;
}

// The colliders of an entry with their shapes at their world poses.
template <class Fn>
void ForEachPart(PhysicsEntry& e, Fn&& fn) {
  const btCollisionObject& o = *e.object;
  const btCollisionShape* shape = o.getCollisionShape();
  // An entry with its own collider has a single shape at the object's pose; otherwise the parts
  // are the children of a compound, each placed relative to the body.
  if (e.collider) return fn(e.collider, *shape, o.getWorldTransform());
  if (!shape->isCompound()) return;
  const auto& compound = static_cast<const btCompoundShape&>(*shape);
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    fn(e.Part(i), *compound.getChildShape(i),
       o.getWorldTransform() * compound.getChildTransform(i));
  }
}

using Phase = ContactEvents::Phase;

// The live components that hear about `self` (of the kind `hears` picks): on
// its own object, and on its body's.
template <class Hears, class Fn>
void ForEachListener(Collider& self, Hears&& hears, Fn&& fn) {
  auto deliver = [&](GameObject& object) {
    const auto& list = object.components();
    const size_t count = list.size();
    // The count is fixed up front so that components added by a handler aren't called in this
    // round, while the second test guards against a list that shrank. The state is checked right
    // before each call, so a listener disabled by an earlier one is skipped.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
      Component* c = list[i].get();
      if (hears(c->type()) && c->isActiveAndEnabled() && !c->destroying()) fn(*c);
    }
  };
  deliver(self.gameObject());
  if (Rigidbody* rb = self.attachedRigidbody()) {
    // With the body on the collider's own object, a second round would notify the same components
    // twice.
    if (&rb->gameObject() != &self.gameObject()) deliver(rb->gameObject());
  }
}

bool HearsTriggers(const ComponentType& t) {
  return t.hearsTriggers;
}
bool HearsCollisions(const ComponentType& t) {
  return t.hearsCollisions;
}

void DeliverTrigger(Phase phase, Collider& self, Collider& other) {
  ForEachListener(self, HearsTriggers, [&](Component& c) {
    switch (phase) {
      case Phase::Enter:
        Guarded("OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
        break;
      case Phase::Stay:
        Guarded("OnTriggerStay", [&] { c.OnTriggerStay(other); });
        break;
      case Phase::Exit:
        Guarded("OnTriggerExit", [&] { c.OnTriggerExit(other); });
        break;
    }
  });
}

void DeliverContact(Phase phase, Collider& self, Collider& other,
                    std::span<const ContactPoint> points, bool flip) {
  // Made for the first listener: most bodies have none.
  Collision record;
  bool made = false;
  ForEachListener(self, HearsCollisions, [&](Component& c) {
    if (!made) {
      made = true;
      record.collider = &other;
      record.gameObject = &other.gameObject();
      record.rigidbody = other.attachedRigidbody();
      // Other minus self, so each side of a pair receives the opposite vector.
      record.relativeVelocity =
          PhysicsEntry::StepVelocity(other) - PhysicsEntry::StepVelocity(self);
      record.contacts.assign(points.begin(), points.end());
      // Points are stored as the lower-id collider sees them. The other side needs the normal
      // reversed and the two colliders swapped to keep the normal pointing toward itself.
      if (flip) {
        for (ContactPoint& p : record.contacts) {
          p.normal = -p.normal;
          std::swap(p.thisCollider, p.otherCollider);
        }
      }
    }
    switch (phase) {
      case Phase::Enter:
        Guarded("OnCollisionEnter", [&] { c.OnCollisionEnter(record); });
        break;
      case Phase::Stay:
        Guarded("OnCollisionStay", [&] { c.OnCollisionStay(record); });
        break;
      case Phase::Exit:
        Guarded("OnCollisionExit", [&] { c.OnCollisionExit(record); });
        break;
    }
  });
}

void DeliverPair(Phase phase, PairKind kind, Collider& a, Collider& b,
                 std::span<const ContactPoint> points) {
  if (kind == PairKind::Trigger) {
    DeliverTrigger(phase, a, b);
    DeliverTrigger(phase, b, a);
  } else {
    DeliverContact(phase, a, b, points, false);
    DeliverContact(phase, b, a, points, true);
  }
}

}  // namespace

void ContactEvents::TestTriggerPair(PhysicsEntry& ea, PhysicsEntry& eb) {
  if (!ea.object || !eb.object) return;
  // When neither side has moved, the last answer still holds, so the pair is carried over from the
  // previous set instead of tested again. Leaving it out would make Deliver report an Exit. The
  // binary search relies on that set staying sorted by key.
  if (ea.still() && eb.still() && !ea.moved && !eb.moved) {
    Pair p = MakeTriggerPair(*ea.collider, *eb.collider);
    if (std::binary_search(pairs_.begin(), pairs_.end(), p, ByKey)) {
      triggerPairs_.push_back(std::move(p));
    }
    return;
  }
  ForEachPart(ea, [&](Collider* a, const btCollisionShape& sa, const btTransform& ta) {
    ForEachPart(eb, [&](Collider* b, const btCollisionShape& sb, const btTransform& tb) {
      if (a && b && a != b && ShapesTouch(sa, ta, sb, tb)) {
        triggerPairs_.push_back(MakeTriggerPair(*a, *b));
      }
    });
  });
}

void ContactEvents::Collect(btCollisionDispatcher& dispatcher) {
  std::vector<Pair>& out = collected_;
  out.clear();
  out.insert(out.end(), std::make_move_iterator(triggerPairs_.begin()),
             std::make_move_iterator(triggerPairs_.end()));
  triggerPairs_.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    PhysicsEntry* ea = PhysicsEntry::Of(m->getBody0());
    PhysicsEntry* eb = PhysicsEntry::Of(m->getBody1());
    if (!ea || !eb) continue;
    if (ea->trigger() || eb->trigger()) {
      // Left from before the pair became one with a trigger.
      m->clearManifold();
      continue;
    }
    const int points = m->getNumContacts();
    for (int k = 0; k < points; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      Collider* a = ea->Part(pt.m_index0);
      Collider* b = eb->Part(pt.m_index1);
      if (!a || !b || a == b) continue;
      // Each contact point starts as a pair of its own; the merge further down gathers them.
      Pair p;
      p.kind = PairKind::Contact;
      Vec3 normal = FromBt(pt.m_normalWorldOnB);  // from b toward a
      if (a->instanceId() > b->instanceId()) {
        std::swap(a, b);
        // The normal points from b toward a, so swapping the two must reverse it as well.
        normal = -normal;
      }
      p.a = a;
      p.b = b;
      p.idA = a->instanceId();
      p.idB = b->instanceId();
      ContactPoint c;
      c.point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
      c.normal = normal;
      c.separation = pt.getDistance();
      c.thisCollider = a;
      c.otherCollider = b;
      p.points.push_back(c);
      out.push_back(std::move(p));
    }
  }
  // A stable sort keeps the points of a pair in the order Bullet listed them and puts equal keys
  // side by side for the merge.
  std::stable_sort(out.begin(), out.end(), ByKey);
  // Merge the points of one pair.
  size_t w = 0;
  // `w` counts the pairs kept so far. Keys 1, 1, 2 end as two pairs, the first holding the points
  // of both entries. Repeated trigger pairs collapse the same way, with no points to add.
  for (size_t r = 0; r < out.size(); ++r) {
    if (w > 0 && out[w - 1].key() == out[r].key()) {
      auto& dst = out[w - 1].points;
      dst.insert(dst.end(), out[r].points.begin(), out[r].points.end());
    } else {
      if (w != r) out[w] = std::move(out[r]);
      ++w;
    }
  }
  out.resize(w);
}

void ContactEvents::Deliver() {
  const std::vector<Pair>& now = collected_;
  // Contacts' points are copied aside: a handler may end pairs of the new set.
  events_.clear();
  points_.clear();
  auto add = [this](Phase phase, const Pair& p) {
    // The event stores an offset, not a pointer, because the point list may reallocate as it
    // grows; the spans are made once it is complete.
    const size_t first = points_.size();
    points_.insert(points_.end(), p.points.begin(), p.points.end());
    events_.push_back({phase, p.kind, p.a, p.b, first, p.points.size()});
  };
  size_t i = 0, j = 0;
  // Walks two lists sorted by key in step. With 1, 3 before and 3, 4 now, 1 exits, 3 stays and 4
  // enters. It needs each key at most once per list, which the merge in Collect provides.
  while (i < pairs_.size() || j < now.size()) {
    if (j == now.size() || (i < pairs_.size() && pairs_[i].key() < now[j].key())) {
      events_.push_back({Phase::Exit, pairs_[i].kind, pairs_[i].a, pairs_[i].b, 0, 0});
      ++i;
    } else if (i == pairs_.size() || now[j].key() < pairs_[i].key()) {
      add(Phase::Enter, now[j]);
      ++j;
    } else {
      add(Phase::Stay, now[j]);
      ++i;
      ++j;
    }
  }
  // The new set is current before anyone hears of it, so a handler that disables
  // a collider ends the right pairs.
  pairs_.swap(collected_);
  std::vector<EndedPair> ended;
  // Taken into a local list because a handler may cause Forget to append to `ended_` during the
  // loop; such pairs wait for the next Deliver.
  ended.swap(ended_);

  // Owed exits go out before the new events, so a collider that left and touches again gets its
  // Exit before its Enter. A pair with either collider gone is dropped.
  for (EndedPair& p : ended) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (a && b) DeliverPair(Phase::Exit, p.kind, *a, *b, {});
  }
  for (const Event& ev : events_) {
    const std::span<const ContactPoint> points(points_.data() + ev.firstPoint, ev.pointCount);
    DeliverPair(ev.phase, ev.kind, *ev.a, *ev.b, points);
  }
}

void ContactEvents::Forget(const Collider& c) {
  // Removing the pair here keeps Deliver's comparison from reporting a second Exit for it. Refs
  // are stored because the collider may no longer exist when the owed Exit is delivered. Erasing
  // keeps the remaining pairs in sorted order.
  std::erase_if(pairs_, [&](const Pair& p) {
    if (p.a != &c && p.b != &c) return false;
    ended_.push_back({Ref<Collider>(p.a), Ref<Collider>(p.b), p.kind});
    return true;
  });
}

}  // namespace engine
