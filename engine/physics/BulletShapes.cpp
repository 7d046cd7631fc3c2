/*
 * Builds Bullet shapes from collider fields, places them in the world and tests two of them for
 * contact. Scale goes into the shape's dimensions, since the pose carries only position and
 * rotation. The touch test picks a closed-form check for spheres and boxes and falls back to a
 * general convex solver for other pairs. Each check counts exact contact as touching and must
 * treat margins in the way MakeShape set them.
 */
#include "engine/physics/BulletShapes.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const Vec3& scale) {
  // Mirroring flips the sign of a scale but not the size of a shape, so dimensions use the
  // absolute value.
  const Vec3 a = glm::abs(scale);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      const Vec3 half = glm::max(glm::abs(s.size) * a * 0.5f, Vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      const float smallest = std::min({half.x, half.y, half.z});
      // The margin is taken out of the half extents to form the core, so it must stay below the
      // thinnest one. A box 0.02 thick has a half extent of 0.01 and gets a margin of 0.005; a
      // unit box keeps 0.04.
      box->setMargin(std::min(0.04f, smallest * 0.5f));
      return box;
    }
    case ColliderShape::Kind::Sphere: {
      // A Bullet sphere can't become an ellipsoid, so the largest axis scale sets the radius.
      const float r = std::max(std::abs(s.radius) * std::max({a.x, a.y, a.z}), kMinExtent);
      return std::make_unique<btSphereShape>(r);
    }
    case ColliderShape::Kind::Capsule: {
      const int axis = static_cast<int>(s.direction);
      const float along = a[axis];
      const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
      const float r = std::max(std::abs(s.radius) * across, kMinExtent);
      const float h = std::max(std::abs(s.height) * along, 2.0f * r);
      // Bullet's capsule height is the distance between the cap centres. Radius 0.5 and height 2
      // along Y at scale (2, 3, 1) give r = 1, h = 6 and a cylinder of 4. Because h is at least
      // 2r, this never goes negative; at 0 the capsule is a sphere.
      const float cylinder = h - 2.0f * r;
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
  }
  return nullptr;
}

// The centre is scaled before it is rotated, as it is in local space. The scale keeps its sign
// here, unlike in MakeShape, so mirroring an object moves an off-centre shape to the other side.
btTransform ShapePose(const Collider& c, const ColliderShape& s) {
  const Transform& t = c.transform();
  const Quat q = t.rotation();
  return Pose(t.position() + q * (s.center * t.lossyScale()), q);
}

namespace {

// Spheres and boxes as Bullet's sphere-box and box-box algorithms see them;
// anything else by GJK on the cores against the two margins.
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
  // Clamping the sphere's centre to the core gives the nearest core point. A centre inside the
  // core is its own nearest point, so the distance is 0 and the shapes touch.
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
      // Nearly parallel edges give a cross product close to zero, which has no usable direction;
      // the face axes already cover that case.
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
    // One axis with a gap proves the boxes apart. For unit boxes 1.2 apart along x, 1.2 exceeds
    // 0.5 + 0.5, so they don't touch. Axes needn't be unit length, because both sides of the
    // comparison grow with the axis.
    if (btFabs(d.dot(axis)) > radius) return false;
  }
  return true;
}

bool ConvexTouch(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                 const btTransform& tb) {
  btGjkEpaSolver2::sResults result;
  // False when the cores overlap: the shapes do, whatever their margins.
  if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, tb.getOrigin() - ta.getOrigin(), result)) {
    // Any other status, such as a failed solve, counts as not touching.
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  // The solver measures between cores without margins. A sphere's or capsule's margin is its
  // radius, so its core is a point or a segment and the sum restores the full shapes.
  return result.distance <= a.getMargin() + b.getMargin();
}

}  // namespace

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
  // Guards the casts below. A compound is not convex and gives false here, so its children must be
  // passed one by one.
  if (!a.isConvex() || !b.isConvex()) return false;
  return ConvexTouch(static_cast<const btConvexShape&>(a), ta, static_cast<const btConvexShape&>(b),
                     tb);
}

}  // namespace engine
