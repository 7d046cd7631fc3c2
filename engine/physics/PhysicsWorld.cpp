#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/BulletQueries.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

void ApplyConstraints(btRigidBody& rb, RigidbodyConstraints k) {
  auto free = [k](RigidbodyConstraints f) { return HasConstraint(k, f) ? 0.0f : 1.0f; };
  rb.setLinearFactor({free(RigidbodyConstraints::FreezePositionX),
                      free(RigidbodyConstraints::FreezePositionY),
                      free(RigidbodyConstraints::FreezePositionZ)});
  rb.setAngularFactor({free(RigidbodyConstraints::FreezeRotationX),
                       free(RigidbodyConstraints::FreezeRotationY),
                       free(RigidbodyConstraints::FreezeRotationZ)});
}

// Which pairs Bullet considers at all: anything with a trigger, and solid pairs
// with at least one dynamic body; never two parts of the same body.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    PhysicsEntry* a = PhysicsEntry::Of(static_cast<btCollisionObject*>(p0->m_clientObject));
    PhysicsEntry* b = PhysicsEntry::Of(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;  // query probes
    if (a->body && a->parts.empty()) return false;
    if (b->body && b->parts.empty()) return false;
    Rigidbody* ra = a->owner();
    Rigidbody* rb = b->owner();
    if (ra && ra == rb) return false;
    if (a->trigger() || b->trigger()) return true;
    return (a->body && !a->kinematic) || (b->body && !b->kinematic);
  }
};

// Sends pairs with a trigger to the world's overlap test instead of contact
// generation; every other pair goes Bullet's usual way.
struct TriggerDispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  ContactEvents* events = nullptr;

  static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                   const btDispatcherInfo& info) {
    PhysicsEntry* e0 =
        PhysicsEntry::Of(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    PhysicsEntry* e1 =
        PhysicsEntry::Of(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    if (e0 && e1 && (e0->trigger() || e1->trigger())) {
      static_cast<TriggerDispatcher&>(dispatcher).events->TestTriggerPair(*e0, *e1);
      return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  }
};

// Bullet's world, without the per-body motion prediction for continuous
// collision while no body asks for it (none does unless given a CCD threshold):
// that pass would find nothing and costs a pose integration per body per step.
struct DynamicsWorld : btDiscreteDynamicsWorld {
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void createPredictiveContacts(btScalar timeStep) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0.0f) {
        return btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
      }
    }
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      m_nonStaticRigidBodies[i]->setHitFraction(1.0f);
    }
  }
};

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration;
  TriggerDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;

  std::vector<std::unique_ptr<PhysicsEntry>> entries;
  std::vector<Collider*> colliders;
  ContactEvents events;
  std::vector<Collider*> found;  // by the latest sphere query
  uint64_t syncedEdits = 0;      // Transform::edits() at the latest sync

  Impl() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static entries keep their boxes: Sync updates one when code moves it.
    world.setForceUpdateAllAabbs(false);
    // A moving leaf grows ahead of its motion, so that it is re-inserted, and
    // searched for new pairs, every few steps rather than every step.
    broadphase.setVelocityPrediction(1.0f);
    dispatcher.setNearCallback(&TriggerDispatcher::Near);
    dispatcher.events = &events;
    // Deterministic: no randomised solver order, one thread.
    world.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
  }

  ~Impl() {
    for (auto& e : entries) {
      if (e->object) world.removeCollisionObject(e->object.get());
    }
  }

  PhysicsEntry& NewEntry() {
    auto owned = std::make_unique<PhysicsEntry>();
    PhysicsEntry& e = *owned;
    e.slot = entries.size();
    entries.push_back(std::move(owned));
    return e;
  }

  void DropObject(PhysicsEntry& e) {
    if (e.object) {
      world.removeCollisionObject(e.object.get());
      e.object.reset();
    }
    e.shapes.clear();
  }

  void DestroyEntry(PhysicsEntry& e) {
    DropObject(e);
    const size_t slot = e.slot;
    if (slot + 1 != entries.size()) {
      std::swap(entries[slot], entries.back());
      entries[slot]->slot = slot;
    }
    entries.pop_back();
  }

  // Puts a registered collider where it belongs: a part of its body's compound
  // when solid and attached, an entry of its own otherwise.
  void Place(Collider& c) {
    PhysicsEntry* want = (c.owner_ && !c.isTrigger) ? c.owner_->entry_ : nullptr;
    PhysicsEntry* now = c.entry_;
    c.placedTrigger_ = c.isTrigger;
    if (now && now == want) {
      now->dirty = true;
      return;
    }
    if (now && !want && now->collider == &c) {
      now->dirty = true;
      return;
    }
    if (now) {
      if (now->collider == &c) {
        DestroyEntry(*now);
      } else {
        std::erase(now->parts, &c);
        now->dirty = true;
      }
    }
    if (want) {
      want->parts.push_back(&c);
      want->dirty = true;
      c.entry_ = want;
    } else {
      PhysicsEntry& e = NewEntry();
      e.collider = &c;
      c.entry_ = &e;
    }
  }

  void BuildCollider(PhysicsEntry& e) {
    DropObject(e);
    Collider& c = *e.collider;
    const ColliderShape s = c.shape();
    c.built_ = s;
    c.placedTrigger_ = s.isTrigger;
    const Transform& t = c.transform();
    e.position = t.position();
    e.rotation = t.rotation();
    e.scale = t.lossyScale();
    e.shapes.push_back(MakeShape(s, e.scale));
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(e.shapes.back().get());
    object->setWorldTransform(ShapePose(c, s));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (s.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Asleep: Bullet leaves its box alone (SyncCollider moves it explicitly), and
    // the bodies, always awake, still meet it.
    object->forceActivationState(ISLAND_SLEEPING);
    object->setUserPointer(&e);
    e.object = std::move(object);
    world.addCollisionObject(e.object.get(), btBroadphaseProxy::AllFilter,
                             btBroadphaseProxy::AllFilter);
    e.dirty = false;
    e.moved = true;
  }

  void BuildBody(PhysicsEntry& e, const Vec3& gravity) {
    DropObject(e);
    Rigidbody& rb = *e.body;
    const Transform& t = rb.transform();
    e.position = t.position();
    e.rotation = t.rotation();
    e.scale = t.lossyScale();
    const btTransform bodyPose = Pose(e.position, e.rotation);
    const btTransform toLocal = bodyPose.inverse();

    // Parts in creation order, so that a rebuild gives the same compound.
    std::sort(e.parts.begin(), e.parts.end(), [](const Collider* x, const Collider* y) {
      return x->instanceId() < y->instanceId();
    });
    btCollisionShape* shape = nullptr;
    btVector3 inertia(0, 0, 0);
    const float mass = Rigidbody::UsableMass(rb.mass);
    if (e.parts.empty()) {
      e.shapes.push_back(std::make_unique<btEmptyShape>());
      shape = e.shapes.back().get();
      // A body without solid colliders spins like a solid sphere of 0.5 m radius.
      const float i = 0.1f * mass;
      inertia = {i, i, i};
    } else {
      auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(e.parts.size()));
      for (Collider* part : e.parts) {
        const ColliderShape s = part->shape();
        part->built_ = s;
        e.shapes.push_back(MakeShape(s, part->transform().lossyScale()));
        compound->addChildShape(toLocal * ShapePose(*part, s), e.shapes.back().get());
      }
      if (e.parts.size() == 1 && compound->getChildTransform(0).getOrigin().length2() < 1e-12f) {
        compound->getChildShape(0)->calculateLocalInertia(mass, inertia);
      } else {
        compound->calculateLocalInertia(mass, inertia);
      }
      shape = compound.get();
      e.shapes.push_back(std::move(compound));
    }
    e.mass = rb.mass;
    e.kinematic = rb.isKinematic;
    e.constraints = rb.constraints;
    e.inertia = FromBt(inertia);
    btRigidBody::btRigidBodyConstructionInfo info(rb.isKinematic ? 0.0f : mass, nullptr, shape,
                                                  rb.isKinematic ? btVector3(0, 0, 0) : inertia);
    info.m_startWorldTransform = bodyPose;
    auto body = std::make_unique<btRigidBody>(info);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (rb.isKinematic)
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body->forceActivationState(DISABLE_DEACTIVATION);
    body->setUserPointer(&e);
    ApplyConstraints(*body, rb.constraints);
    e.object = std::move(body);
    world.addRigidBody(e.rigid(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    e.rigid()->setGravity(ToBt(rb.useGravity ? gravity : Vec3(0.0f)));
    e.dirty = false;
  }

  // Pushes edits and code moves into Bullet. With a step length, also hands the
  // bodies their velocities (damped), forces and gravity for that step.
  void Sync(float dt, const Vec3& gravity) {
    // Structure first: trigger flips move colliders between a body and their own entry.
    for (Collider* c : colliders) {
      if (c->owner_ && c->isTrigger != c->placedTrigger_) {
        Place(*c);
        continue;
      }
      // The shape first: the entry is another object to fetch, and seldom dirty.
      if (c->entry_ && c->shape() != c->built_) c->entry_->dirty = true;
    }
    // A query after a sync with no transform written since: the poses Bullet holds
    // are current, and only edits of the components themselves need a look (a
    // cannon's arc asks dozens of queries a frame). Otherwise only entries whose
    // transform or a parent was written since are read again.
    const uint64_t edits = Transform::edits();
    const bool posesCurrent = dt <= 0.0f && edits == syncedEdits;
    for (size_t i = 0; i < entries.size(); ++i) {
      PhysicsEntry& e = *entries[i];
      if (e.body) {
        SyncBody(e, dt, gravity, posesCurrent);
      } else {
        SyncCollider(e, posesCurrent);
      }
    }
    syncedEdits = edits;
  }

  void SyncCollider(PhysicsEntry& e, bool posesCurrent) {
    if (e.dirty) return BuildCollider(e);
    if (posesCurrent || !e.collider->transform().ChangedSince(syncedEdits)) return;
    const Transform& t = e.collider->transform();
    const Vec3 p = t.position();
    const Quat q = t.rotation();
    const Vec3 s = t.lossyScale();
    if (s != e.scale) return BuildCollider(e);
    if (p == e.position && q == e.rotation) return;
    e.position = p;
    e.rotation = q;
    e.object->setWorldTransform(ShapePose(*e.collider, e.collider->built_));
    world.updateSingleAabb(e.object.get());
    e.moved = true;
  }

  void SyncBody(PhysicsEntry& e, float dt, const Vec3& gravity, bool posesCurrent) {
    Rigidbody& rb = *e.body;
    const Transform& t = rb.transform();
    const bool still = posesCurrent || !t.ChangedSince(syncedEdits);
    const Vec3 p = still ? e.position : t.position();
    const Quat q = still ? e.rotation : t.rotation();
    if (e.dirty || rb.isKinematic != e.kinematic || (!still && t.lossyScale() != e.scale)) {
      BuildBody(e, gravity);
    } else if (p != e.position || q != e.rotation) {
      btRigidBody& body = *e.rigid();
      const btTransform pose = Pose(p, q);
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
      // The world inertia follows the pose (Bullet updates it as it moves the body).
      body.updateInertiaTensor();
      if (e.kinematic && dt > 0.0f) body.setLinearVelocity(ToBt((p - e.position) / dt));
      e.position = p;
      e.rotation = q;
      world.updateSingleAabb(&body);
    } else if (e.kinematic && dt > 0.0f) {
      e.rigid()->setLinearVelocity(btVector3(0, 0, 0));
    }
    btRigidBody& body = *e.rigid();
    if (rb.constraints != e.constraints) {
      e.constraints = rb.constraints;
      ApplyConstraints(body, rb.constraints);
    }
    if (e.kinematic) {
      e.stepVelocity = FromBt(body.getLinearVelocity());
      return;
    }
    if (rb.mass != e.mass) {
      const float ratio = Rigidbody::UsableMass(rb.mass) / Rigidbody::UsableMass(e.mass);
      e.inertia *= ratio;
      e.mass = rb.mass;
      body.setMassProps(Rigidbody::UsableMass(rb.mass), ToBt(e.inertia));
      body.updateInertiaTensor();
    }
    body.setGravity(ToBt(rb.useGravity ? gravity : Vec3(0.0f)));
    if (dt <= 0.0f) return;  // a query: poses only
    // This step's velocity, semi-implicit: damped as v *= 1 / (1 + dt × drag), then
    // the added forces and torques integrated over dt, then the frozen axes zeroed
    // and |ω| capped, so the pose advances at the capped speed. Gravity and contacts
    // are Bullet's, in the step itself.
    e.stepVelocity = rb.velocity_;
    const float mass = Rigidbody::UsableMass(rb.mass);
    Vec3 v = rb.velocity_ * (1.0f / (1.0f + dt * std::max(rb.drag, 0.0f)));
    Vec3 w = rb.angularVelocity_ * (1.0f / (1.0f + dt * std::max(rb.angularDrag, 0.0f)));
    v += (rb.force_ / mass + rb.acceleration_) * dt;
    Vec3 spin = rb.angularAcceleration_ * dt;
    const Vec3 turn = rb.torque_ * dt + rb.torqueImpulse_;
    if (turn != Vec3(0.0f)) spin = FromBt(body.getInvInertiaTensorWorld() * ToBt(turn)) + spin;
    w += spin;
    rb.force_ = rb.acceleration_ = rb.torque_ = rb.angularAcceleration_ = rb.torqueImpulse_ =
        Vec3(0.0f);
    v *= FromBt(body.getLinearFactor());
    w *= FromBt(body.getAngularFactor());
    rb.velocity_ = v;
    rb.angularVelocity_ = ClampAngular(w, rb.maxAngularVelocity);
    body.clearForces();
    body.setLinearVelocity(ToBt(rb.velocity_));
    body.setAngularVelocity(ToBt(rb.angularVelocity_));
    // The gyroscopic term is zero for a body that does not spin; Bullet would
    // still work it out (an inertia solve per body per step).
    const int gyro = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    body.setFlags(rb.angularVelocity_ == Vec3(0.0f) ? body.getFlags() & ~gyro
                                                    : body.getFlags() | gyro);
  }

  static Vec3 ClampAngular(Vec3 w, float maxW) {
    maxW = std::max(maxW, 0.0f);
    const float len = glm::length(w);
    return len > maxW ? w * (maxW / len) : w;
  }

  void WriteBack() {
    for (auto& owned : entries) {
      PhysicsEntry& e = *owned;
      if (!e.body || e.kinematic || !e.object) continue;
      Rigidbody& rb = *e.body;
      btRigidBody& body = *e.rigid();
      const btTransform& pose = body.getWorldTransform();
      Transform& t = rb.transform();
      t.SetPosition(FromBt(pose.getOrigin()));
      t.SetRotation(FromBt(pose.getRotation()));
      // What the Transform reads back, so that only real code moves count as moves.
      e.position = t.position();
      e.rotation = t.rotation();
      rb.velocity_ = FromBt(body.getLinearVelocity());
      rb.angularVelocity_ = ClampAngular(FromBt(body.getAngularVelocity()), rb.maxAngularVelocity);
    }
  }
};

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
  if (!scene.physics()) scene.SetPhysics(std::make_unique<PhysicsWorld>());
  return static_cast<PhysicsWorld&>(*scene.physics());
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Anything still registered (a world torn down before its scene's objects)
  // forgets it, so nothing points at a dead world.
  for (Collider* c : impl_->colliders) {
    c->world_ = nullptr;
    c->entry_ = nullptr;
    c->owner_ = nullptr;
  }
  for (auto& e : impl_->entries) {
    if (e->body) {
      e->body->world_ = nullptr;
      e->body->entry_ = nullptr;
    }
  }
}

int PhysicsWorld::colliderCount() const {
  return static_cast<int>(impl_->colliders.size());
}

int PhysicsWorld::bodyCount() const {
  int n = 0;
  for (auto& e : impl_->entries) n += e->body ? 1 : 0;
  return n;
}

void PhysicsWorld::Register(Collider& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  c.slot_ = impl_->colliders.size();
  impl_->colliders.push_back(&c);
  c.entry_ = nullptr;
  c.owner_ = PhysicsEntry::ResolveOwner(c, this);
  impl_->Place(c);
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c.world_ != this) return;
  Impl& m = *impl_;
  // Pairs it was in end now; the other side hears the exit at the next step.
  m.events.Forget(c);
  if (PhysicsEntry* e = c.entry_) {
    if (e->collider == &c) {
      m.DestroyEntry(*e);
    } else {
      std::erase(e->parts, &c);
      e->dirty = true;
    }
  }
  const size_t slot = c.slot_;
  if (slot + 1 != m.colliders.size()) {
    m.colliders[slot] = m.colliders.back();
    m.colliders[slot]->slot_ = slot;
  }
  m.colliders.pop_back();
  c.world_ = nullptr;
  c.entry_ = nullptr;
  c.owner_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& rb) {
  if (rb.world_ == this) return;
  rb.world_ = this;
  PhysicsEntry& e = impl_->NewEntry();
  e.body = &rb;
  rb.entry_ = &e;
  // Colliders below it that are already in the world now move with it.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(true)) {
    if (c->world_ != this) continue;
    Rigidbody* owner = PhysicsEntry::ResolveOwner(*c, this);
    if (owner != c->owner_) {
      c->owner_ = owner;
      impl_->Place(*c);
    }
  }
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
  if (rb.world_ != this) return;
  rb.world_ = nullptr;
  PhysicsEntry* e = rb.entry_;
  // Its colliders fall to the next body up, or become static.
  const std::vector<Collider*> all = impl_->colliders;
  for (Collider* c : all) {
    if (c->owner_ != &rb) continue;
    c->owner_ = PhysicsEntry::ResolveOwner(*c, this);
    impl_->Place(*c);
  }
  rb.entry_ = nullptr;
  if (e) impl_->DestroyEntry(*e);
}

btRigidBody* PhysicsWorld::BulletBody(const Rigidbody& body) const {
  return body.world_ == this && body.entry_ && body.entry_->object ? body.entry_->rigid() : nullptr;
}

btDynamicsWorld& PhysicsWorld::dynamicsWorld() {
  return impl_->world;
}

void PhysicsWorld::AddAction(btActionInterface& action) {
  impl_->world.addAction(&action);
}

void PhysicsWorld::RemoveAction(btActionInterface& action) {
  impl_->world.removeAction(&action);
}

void PhysicsWorld::Step(float seconds) {
  Impl& m = *impl_;
  if (!(seconds > 0.0f)) return;
  m.Sync(seconds, gravity_);
  m.world.stepSimulation(seconds, 0, seconds);
  m.WriteBack();
  m.events.Collect(m.dispatcher);
  // Before the calls: what a handler's query rebuilds or moves counts at the next step.
  for (auto& e : m.entries) e->moved = false;
  m.events.Deliver();
}

int PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                std::span<Collider*> out, QueryTriggers triggers) {
  if (out.empty() || mask.empty() || !(radius >= 0.0f) || !std::isfinite(radius) || !Finite(center))
    return 0;
  Impl& m = *impl_;
  m.Sync(0.0f, gravity_);
  SphereOverlaps(m.world, center, radius, mask, triggers, m.found);
  const size_t n = std::min(m.found.size(), out.size());
  std::copy_n(m.found.begin(), n, out.begin());
  return static_cast<int>(n);
}

bool PhysicsWorld::CheckSphere(const Vec3& center, float radius, LayerMask mask,
                               QueryTriggers triggers) {
  Collider* one[1];
  return OverlapSphere(center, radius, mask, one, triggers) > 0;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit,
                           QueryTriggers triggers) {
  if (mask.empty() || !(maxDistance > 0.0f) || !Finite(ray.origin) || !Finite(ray.direction))
    return false;
  const float len = glm::length(ray.direction);
  if (!(len > 1e-6f)) return false;
  const Vec3 dir = ray.direction / len;
  const float reach = std::min(maxDistance, 1e6f);
  Impl& m = *impl_;
  m.Sync(0.0f, gravity_);
  return NearestRayHit(m.world, ray.origin, dir, reach, mask, triggers, hit);
}

}  // namespace engine
