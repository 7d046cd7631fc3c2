#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MissingReference.h"
#include "engine/scene/Ref.h"

namespace engine {

// One Bullet collision object: either one collider of its own (static, or a
// trigger, possibly moving with a body) or a Rigidbody with its solid colliders
// as the children of a compound shape.
struct PhysicsEntry {
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;
  std::vector<Collider*> parts;  // body: compound children, by child index
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::unique_ptr<btCollisionObject> object;
  size_t slot = 0;
  bool dirty = true;  // rebuilt at the next sync
  // Built or moved since the latest step; a static entry that was not keeps its
  // box and, against another such entry, its overlap.
  bool moved = true;
  // Pose and scale of the Transform as last pushed or written back.
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};
  // Body state as built.
  float mass = 0.0f;
  bool kinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  Vec3 inertia{0.0f};
  Vec3 stepVelocity{0.0f};  // velocity before the latest step

  bool trigger() const { return collider && collider->placedTrigger_; }
  // A collider of its own that no body carries: only code moves it.
  bool still() const { return collider && !collider->owner_; }
  btRigidBody* rigid() const { return static_cast<btRigidBody*>(object.get()); }
  // The collider that a contact on child `index` of this entry's shape belongs to.
  Collider* Part(int index) const {
    if (collider) return collider;
    if (parts.empty()) return nullptr;
    return parts[index >= 0 && static_cast<size_t>(index) < parts.size()
                     ? static_cast<size_t>(index)
                     : 0];
  }
  Rigidbody* owner() const { return body ? body : collider->owner_; }
  // Velocity of a collider's body before the latest step; zero when static.
  static Vec3 StepVelocity(const Collider& c) {
    const Rigidbody* rb = c.owner_;
    return rb && rb->entry_ ? rb->entry_->stepVelocity : Vec3(0.0f);
  }
  // The nearest registered body on the collider's object or a parent.
  static Rigidbody* ResolveOwner(const Collider& c, const PhysicsWorld* world) {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
      for (const auto& comp : t->gameObject().components()) {
        if (auto* rb = dynamic_cast<Rigidbody*>(comp.get())) {
          if (rb->world_ == world && !rb->destroying()) return rb;
        }
      }
    }
    return nullptr;
  }
};

namespace {

btVector3 ToBt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
Quat FromBt(const btQuaternion& q) {
  return glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()));
}
btTransform Pose(const Vec3& p, const Quat& q) {
  return btTransform(ToBt(q), ToBt(p));
}

bool Finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

constexpr float kMinExtent = 1e-4f;

// A Bullet shape for a collider at a given world scale, centred on its own origin.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const Vec3& scale) {
  const Vec3 a = glm::abs(scale);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      const Vec3 half = glm::max(glm::abs(s.size) * a * 0.5f, Vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      const float smallest = std::min({half.x, half.y, half.z});
      box->setMargin(std::min(0.04f, smallest * 0.5f));
      return box;
    }
    case ColliderShape::Kind::Sphere: {
      const float r = std::max(std::abs(s.radius) * std::max({a.x, a.y, a.z}), kMinExtent);
      return std::make_unique<btSphereShape>(r);
    }
    case ColliderShape::Kind::Capsule: {
      const int axis = static_cast<int>(s.direction);
      const float along = a[axis];
      const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
      const float r = std::max(std::abs(s.radius) * across, kMinExtent);
      const float h = std::max(std::abs(s.height) * along, 2.0f * r);
      const float cylinder = h - 2.0f * r;
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
  }
  return nullptr;
}

// World pose of a collider's shape: its object's pose moved by the scaled centre.
btTransform ShapePose(const Collider& c, const ColliderShape& s) {
  const Transform& t = c.transform();
  const Quat q = t.rotation();
  return Pose(t.position() + q * (s.center * t.lossyScale()), q);
}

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
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    auto* a = static_cast<PhysicsEntry*>(o0->getUserPointer());
    auto* b = static_cast<PhysicsEntry*>(o1->getUserPointer());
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

enum class PairKind { Trigger, Contact };

struct Pair {
  uint64_t idA = 0, idB = 0;
  PairKind kind = PairKind::Trigger;
  Collider* a = nullptr;
  Collider* b = nullptr;
  std::vector<ContactPoint> points;  // seen from a

  auto key() const { return std::tie(idA, idB, kind); }
};

struct EndedPair {
  Ref<Collider> a, b;
  PairKind kind;
};

}  // namespace

namespace {

// Whether two convex shapes at their poses touch or overlap: the same answer
// Bullet's contact generation gives (a point at distance <= 0), without making
// the points. Spheres and boxes as Bullet's sphere-box and box-box algorithms
// see them; anything else by GJK on the cores against the two margins.
bool SpheresTouch(const btSphereShape& a, const btTransform& ta, const btSphereShape& b,
                  const btTransform& tb) {
  const btScalar reach = a.getRadius() + b.getRadius();
  return (ta.getOrigin() - tb.getOrigin()).length2() <= reach * reach;
}

bool SphereTouchesBox(const btSphereShape& sphere, const btTransform& ts, const btBoxShape& box,
                      const btTransform& tb) {
  // The box is its core grown by its margin, with rounded edges.
  const btVector3 local = tb.invXform(ts.getOrigin());
  const btVector3& half = box.getHalfExtentsWithoutMargin();
  const btVector3 closest(btMax(-half.x(), btMin(half.x(), local.x())),
                          btMax(-half.y(), btMin(half.y(), local.y())),
                          btMax(-half.z(), btMin(half.z(), local.z())));
  const btScalar reach = sphere.getRadius() + box.getMargin();
  return (local - closest).length2() <= reach * reach;
}

// Separating axes of two boxes with their full extents (edges sharp).
bool BoxesTouch(const btBoxShape& a, const btTransform& ta, const btBoxShape& b,
                const btTransform& tb) {
  const btVector3 ha = a.getHalfExtentsWithMargin();
  const btVector3 hb = b.getHalfExtentsWithMargin();
  const btMatrix3x3& ra = ta.getBasis();
  const btMatrix3x3& rb = tb.getBasis();
  const btVector3 d = tb.getOrigin() - ta.getOrigin();
  btVector3 axes[15];
  int n = 0;
  for (int i = 0; i < 3; ++i) axes[n++] = ra.getColumn(i);
  for (int i = 0; i < 3; ++i) axes[n++] = rb.getColumn(i);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const btVector3 c = ra.getColumn(i).cross(rb.getColumn(j));
      if (c.length2() > 1e-10f) axes[n++] = c;
    }
  }
  for (int k = 0; k < n; ++k) {
    const btVector3& axis = axes[k];
    btScalar radius = 0;
    for (int i = 0; i < 3; ++i) {
      radius +=
          ha[i] * btFabs(ra.getColumn(i).dot(axis)) + hb[i] * btFabs(rb.getColumn(i).dot(axis));
    }
    if (btFabs(d.dot(axis)) > radius) return false;
  }
  return true;
}

bool ConvexTouch(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                 const btTransform& tb) {
  btGjkEpaSolver2::sResults result;
  // False when the cores overlap: the shapes do, whatever their margins.
  if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, tb.getOrigin() - ta.getOrigin(), result)) {
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  return result.distance <= a.getMargin() + b.getMargin();
}

bool ShapesTouch(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                 const btTransform& tb) {
  const int ka = a.getShapeType();
  const int kb = b.getShapeType();
  if (ka == SPHERE_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE) {
    return SpheresTouch(static_cast<const btSphereShape&>(a), ta,
                        static_cast<const btSphereShape&>(b), tb);
  }
  if (ka == SPHERE_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE) {
    return SphereTouchesBox(static_cast<const btSphereShape&>(a), ta,
                            static_cast<const btBoxShape&>(b), tb);
  }
  if (ka == BOX_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE) {
    return SphereTouchesBox(static_cast<const btSphereShape&>(b), tb,
                            static_cast<const btBoxShape&>(a), ta);
  }
  if (ka == BOX_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE) {
    return BoxesTouch(static_cast<const btBoxShape&>(a), ta, static_cast<const btBoxShape&>(b), tb);
  }
  if (!a.isConvex() || !b.isConvex()) return false;
  return ConvexTouch(static_cast<const btConvexShape&>(a), ta, static_cast<const btConvexShape&>(b),
                     tb);
}

// Sends pairs with a trigger to the world's overlap test instead of contact
// generation; every other pair goes Bullet's usual way.
struct TriggerDispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  std::function<void(PhysicsEntry&, PhysicsEntry&)> onTriggerPair;

  static void Near(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                   const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    auto* e0 = static_cast<PhysicsEntry*>(o0->getUserPointer());
    auto* e1 = static_cast<PhysicsEntry*>(o1->getUserPointer());
    if (e0 && e1 && (e0->trigger() || e1->trigger())) {
      static_cast<TriggerDispatcher&>(dispatcher).onTriggerPair(*e0, *e1);
      return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  }
};

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration;
  TriggerDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;

  std::vector<std::unique_ptr<PhysicsEntry>> entries;
  std::vector<Collider*> colliders;
  std::vector<Pair> pairs;  // overlapping after the latest step, sorted by key
  std::vector<EndedPair> ended;
  std::vector<Pair> scratch;
  std::vector<Pair> triggerPairs;  // found by the overlap test during this step
  std::vector<Collider*> found;
  uint64_t syncedEdits = 0;  // Transform::edits() at the latest sync

  Impl() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static entries keep their boxes: Sync updates one when code moves it.
    world.setForceUpdateAllAabbs(false);
    dispatcher.setNearCallback(&TriggerDispatcher::Near);
    dispatcher.onTriggerPair = [this](PhysicsEntry& a, PhysicsEntry& b) { TestTriggerPair(a, b); };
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
      if (c->entry_ && !c->entry_->dirty && c->shape() != c->built_) c->entry_->dirty = true;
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
    body.updateInertiaTensor();
    const float mass = Rigidbody::UsableMass(rb.mass);
    Vec3 v = rb.velocity_ * (1.0f / (1.0f + dt * std::max(rb.drag, 0.0f)));
    Vec3 w = rb.angularVelocity_ * (1.0f / (1.0f + dt * std::max(rb.angularDrag, 0.0f)));
    v += (rb.force_ / mass + rb.acceleration_) * dt;
    const btMatrix3x3 invInertia = body.getInvInertiaTensorWorld();
    w += FromBt(invInertia * ToBt(rb.torque_ * dt + rb.torqueImpulse_)) +
         rb.angularAcceleration_ * dt;
    rb.force_ = rb.acceleration_ = rb.torque_ = rb.angularAcceleration_ = rb.torqueImpulse_ =
        Vec3(0.0f);
    v *= FromBt(body.getLinearFactor());
    w *= FromBt(body.getAngularFactor());
    rb.velocity_ = v;
    rb.angularVelocity_ = ClampAngular(w, rb.maxAngularVelocity);
    body.clearForces();
    body.setLinearVelocity(ToBt(rb.velocity_));
    body.setAngularVelocity(ToBt(rb.angularVelocity_));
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

  // A pair with a trigger whose boxes overlap: which of their colliders touch.
  // Two still entries that neither moved nor were rebuilt touch as they did.
  void TestTriggerPair(PhysicsEntry& ea, PhysicsEntry& eb) {
    if (!ea.object || !eb.object) return;
    if (ea.still() && eb.still() && !ea.moved && !eb.moved) {
      Pair p = MakeTriggerPair(*ea.collider, *eb.collider);
      if (std::binary_search(pairs.begin(), pairs.end(), p,
                             [](const Pair& x, const Pair& y) { return x.key() < y.key(); })) {
        triggerPairs.push_back(std::move(p));
      }
      return;
    }
    ForEachPart(ea, [&](Collider* a, const btCollisionShape& sa, const btTransform& ta) {
      ForEachPart(eb, [&](Collider* b, const btCollisionShape& sb, const btTransform& tb) {
        if (a && b && a != b && ShapesTouch(sa, ta, sb, tb)) {
          triggerPairs.push_back(MakeTriggerPair(*a, *b));
        }
      });
    });
  }

  static Pair MakeTriggerPair(Collider& x, Collider& y) {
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
  static void ForEachPart(PhysicsEntry& e, Fn&& fn) {
    const btCollisionObject& o = *e.object;
    const btCollisionShape* shape = o.getCollisionShape();
    if (e.collider) return fn(e.collider, *shape, o.getWorldTransform());
    if (!shape->isCompound()) return;
    const auto& compound = static_cast<const btCompoundShape&>(*shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      fn(e.Part(i), *compound.getChildShape(i),
         o.getWorldTransform() * compound.getChildTransform(i));
    }
  }

  // The pairs overlapping (triggers, from the overlap test) or touching
  // (contacts, from this step's manifolds).
  void CollectPairs(std::vector<Pair>& out) {
    out.clear();
    out.insert(out.end(), std::make_move_iterator(triggerPairs.begin()),
               std::make_move_iterator(triggerPairs.end()));
    triggerPairs.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      auto* ea = static_cast<PhysicsEntry*>(m->getBody0()->getUserPointer());
      auto* eb = static_cast<PhysicsEntry*>(m->getBody1()->getUserPointer());
      if (!ea || !eb) continue;
      const bool trigger = ea->trigger() || eb->trigger();
      if (trigger) {
        // Left from before the pair became one with a trigger.
        m->clearManifold();
        continue;
      }
      const int points = m->getNumContacts();
      for (int k = 0; k < points; ++k) {
        const btManifoldPoint& pt = m->getContactPoint(k);
        if (trigger && pt.getDistance() > 0.0f) continue;  // near but apart
        Collider* a = ea->Part(pt.m_index0);
        Collider* b = eb->Part(pt.m_index1);
        if (!a || !b || a == b) continue;
        Pair p;
        p.kind = trigger ? PairKind::Trigger : PairKind::Contact;
        Vec3 normal = FromBt(pt.m_normalWorldOnB);  // from b toward a
        if (a->instanceId() > b->instanceId()) {
          std::swap(a, b);
          normal = -normal;
        }
        p.a = a;
        p.b = b;
        p.idA = a->instanceId();
        p.idB = b->instanceId();
        if (!trigger) {
          ContactPoint c;
          c.point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
          c.normal = normal;
          c.separation = pt.getDistance();
          c.thisCollider = a;
          c.otherCollider = b;
          p.points.push_back(c);
        }
        out.push_back(std::move(p));
      }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Pair& x, const Pair& y) { return x.key() < y.key(); });
    // Merge the points of one pair.
    size_t w = 0;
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
};

namespace {

enum class Phase { Enter, Stay, Exit };

// The objects whose components hear about `self`: its own, and its body's.
template <class Fn>
void ForEachListener(Collider& self, Fn&& fn) {
  auto deliver = [&fn](GameObject& object) {
    const auto& list = object.components();
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
      Component* c = list[i].get();
      if (c->isActiveAndEnabled() && !c->destroying()) fn(*c);
    }
  };
  deliver(self.gameObject());
  if (Rigidbody* rb = self.attachedRigidbody()) {
    if (&rb->gameObject() != &self.gameObject()) deliver(rb->gameObject());
  }
}

void DeliverTrigger(Phase phase, Collider& self, Collider& other) {
  ForEachListener(self, [&](Component& c) {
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
                    const std::vector<ContactPoint>& points, bool flip) {
  Collision record;
  record.collider = &other;
  record.gameObject = &other.gameObject();
  record.rigidbody = other.attachedRigidbody();
  record.relativeVelocity = PhysicsEntry::StepVelocity(other) - PhysicsEntry::StepVelocity(self);
  record.contacts = points;
  if (flip) {
    for (ContactPoint& p : record.contacts) {
      p.normal = -p.normal;
      std::swap(p.thisCollider, p.otherCollider);
    }
  }
  ForEachListener(self, [&](Component& c) {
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

void Deliver(Phase phase, PairKind kind, Collider& a, Collider& b,
             const std::vector<ContactPoint>& points) {
  if (kind == PairKind::Trigger) {
    DeliverTrigger(phase, a, b);
    DeliverTrigger(phase, b, a);
  } else {
    DeliverContact(phase, a, b, points, false);
    DeliverContact(phase, b, a, points, true);
  }
}

}  // namespace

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
  std::erase_if(m.pairs, [&](const Pair& p) {
    if (p.a != &c && p.b != &c) return false;
    m.ended.push_back({Ref<Collider>(p.a), Ref<Collider>(p.b), p.kind});
    return true;
  });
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

  std::vector<Pair>& now = m.scratch;
  m.CollectPairs(now);
  for (auto& e : m.entries) e->moved = false;

  struct Event {
    Phase phase;
    PairKind kind;
    Collider* a;
    Collider* b;
    size_t points;  // index into `now` for contacts, or npos
  };
  constexpr size_t kNone = static_cast<size_t>(-1);
  std::vector<Event> events;
  std::vector<Pair> endedNow;
  size_t i = 0, j = 0;
  while (i < m.pairs.size() || j < now.size()) {
    if (j == now.size() || (i < m.pairs.size() && m.pairs[i].key() < now[j].key())) {
      endedNow.push_back(std::move(m.pairs[i]));
      events.push_back(
          {Phase::Exit, endedNow.back().kind, endedNow.back().a, endedNow.back().b, kNone});
      ++i;
    } else if (i == m.pairs.size() || now[j].key() < m.pairs[i].key()) {
      events.push_back({Phase::Enter, now[j].kind, now[j].a, now[j].b, j});
      ++j;
    } else {
      events.push_back({Phase::Stay, now[j].kind, now[j].a, now[j].b, j});
      ++i;
      ++j;
    }
  }
  // The new set is current before anyone hears of it, so a handler that disables
  // a collider ends the right pairs.
  std::vector<Pair> delivered = now;
  m.pairs.swap(now);
  std::vector<EndedPair> ended;
  ended.swap(m.ended);

  static const std::vector<ContactPoint> kNoPoints;
  for (EndedPair& p : ended) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (a && b) Deliver(Phase::Exit, p.kind, *a, *b, kNoPoints);
  }
  for (const Event& ev : events) {
    const auto& points = ev.points == kNone ? kNoPoints : delivered[ev.points].points;
    Deliver(ev.phase, ev.kind, *ev.a, *ev.b, points);
  }
}

// --- queries ---------------------------------------------------------------

namespace {

bool Accepts(const Collider* c, LayerMask mask, QueryTriggers triggers) {
  if (!c || !mask.Contains(c->gameObject().layer())) return false;
  return triggers == QueryTriggers::Collide || !c->isTrigger;
}

}  // namespace

int PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                std::span<Collider*> out, QueryTriggers triggers) {
  if (out.empty() || mask.empty() || !(radius >= 0.0f) || !std::isfinite(radius) || !Finite(center))
    return 0;
  Impl& m = *impl_;
  m.Sync(0.0f, gravity_);

  btSphereShape sphere(std::max(radius, kMinExtent));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(Pose(center, Quat(1.0f, 0.0f, 0.0f, 0.0f)));

  struct Callback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    LayerMask mask;
    QueryTriggers triggers;
    std::vector<Collider*>* found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      auto* e = static_cast<PhysicsEntry*>(o->getUserPointer());
      return e && !(e->body && e->parts.empty());
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
      if (cp.getDistance() > 0.0f) return 0;
      const bool firstIsProbe = w0->getCollisionObject() == probe;
      const btCollisionObject* other =
          firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
      auto* e = static_cast<PhysicsEntry*>(other->getUserPointer());
      if (!e) return 0;
      Collider* c = e->Part(firstIsProbe ? index1 : index0);
      if (Accepts(c, mask, triggers)) found->push_back(c);
      return 0;
    }
  } callback;
  callback.probe = &probe;
  callback.mask = mask;
  callback.triggers = triggers;
  callback.found = &m.found;
  m.found.clear();
  m.world.contactTest(&probe, callback);

  auto& found = m.found;
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return a->instanceId() < b->instanceId(); });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  const size_t n = std::min(found.size(), out.size());
  std::copy_n(found.begin(), n, out.begin());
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

  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.origin + dir * reach);
  struct Callback : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    QueryTriggers triggers;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      auto* e = static_cast<PhysicsEntry*>(o->getUserPointer());
      return e && !(e->body && e->parts.empty());
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
      auto* e = static_cast<PhysicsEntry*>(r.m_collisionObject->getUserPointer());
      const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
      Collider* c = e ? e->Part(index) : nullptr;
      if (!Accepts(c, mask, triggers) || r.m_hitFraction >= m_closestHitFraction)
        return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      collider = c;
      normal = normalInWorld
                   ? r.m_hitNormalLocal
                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      return r.m_hitFraction;
    }
  } callback;
  callback.mask = mask;
  callback.triggers = triggers;
  m.world.rayTest(from, to, callback);
  if (!callback.collider) return false;
  hit.collider = callback.collider;
  hit.rigidbody = callback.collider->attachedRigidbody();
  hit.distance = callback.m_closestHitFraction * reach;
  hit.point = ray.origin + dir * hit.distance;
  hit.normal = Normalized(FromBt(callback.normal));
  return true;
}

}  // namespace engine
