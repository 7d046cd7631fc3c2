#pragma once
// Position, rotation and scale of a GameObject relative to its parent, and the
// ordered list of its children. World values are composed from the parents on
// each read.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// Aligned so that what every move reads and writes (parent, local pose, edit
// stamp) sits in one cache line: a frame that moves thousands of objects
// touches one line of each transform.
class alignas(64) Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) { Edited(); }
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  // Shared with the owner, so a Ref<Transform> empties with its object.
  const std::shared_ptr<Anchor>& anchor() const;

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    Edited();
  }
  void SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    Edited();
  }
  void SetLocalScale(const Vec3& s) {
    localScale_ = s;
    Edited();
  }
  Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) {
    localRotation_ = Euler(degrees);
    Edited();
  }

  // At the root (most moving things) the world pose is the local one: read and
  // written here, without a call.
  Vec3 position() const { return parent_ ? PositionUnderParent() : localPosition_; }
  Quat rotation() const { return parent_ ? RotationUnderParent() : localRotation_; }
  // Scale composed from the parents' scales, ignoring their rotations.
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& world) {
    if (parent_) return SetPositionUnderParent(world);
    localPosition_ = world;
    Edited();
  }
  void SetRotation(const Quat& world);
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 forward() const { return rotation() * vec3::forward; }
  Vec3 up() const { return rotation() * vec3::up; }
  Vec3 right() const { return rotation() * vec3::right; }

  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
  // Turns by Euler angles about the local axes.
  void Rotate(const Vec3& eulerDegrees) { SetLocalRotation(localRotation_ * Euler(eulerDegrees)); }
  // Turns by `degrees` about an axis given in world space.
  void RotateAround(const Vec3& worldAxis, float degrees);
  // Points forward at `target`, with `worldUp` as close to up as possible.
  void LookAt(const Vec3& target, const Vec3& worldUp = vec3::up) {
    const Vec3 d = target - position();
    if (glm::dot(d, d) < 1e-12f) return;
    Quat q;
    if (!(worldUp == vec3::up && LookRotationWorldUp(d, q))) q = LookRotation(d, worldUp);
    // A look rotation is already unit length: at the root it needs no second pass.
    if (parent_) return SetRotation(q);
    localRotation_ = q;
    Edited();
  }
  void LookAt(const Transform& target, const Vec3& worldUp = vec3::up) {
    LookAt(target.position(), worldUp);
  }

  Mat4 localToWorldMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(rotation()) * world;
  }

  Transform* parent() const { return parent_; }
  Transform& root();
  // Moves under `parent` (nullptr: to the scene root), appended as its last child.
  // With worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& other) const;

  std::span<Transform* const> children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A descendant by a "/"-separated path of names; "Name[k]" picks the k-th later
  // sibling of that name. Inactive objects are found too.
  Transform* Find(std::string_view path) const;
  // The same lookup starting from a list of siblings (the scene's roots).
  static Transform* FindIn(std::span<Transform* const> list, std::string_view path);

  // Grows at every write of any transform's pose or parent, process-wide: a
  // reader that saw the same count has seen every pose as it still is.
  static uint64_t edits() { return edits_; }
  // True when this transform or one of its parents was made or written after
  // edits() read `mark`: its world pose may differ from what was read then.
  bool ChangedSince(uint64_t mark) const {
    for (const Transform* t = this; t; t = t->parent_) {
      if (t->stamp_ > mark) return true;
    }
    return false;
  }

 private:
  friend class Scene;
  friend class GameObject;
  void Detach();
  void Edited() { stamp_ = ++edits_; }
  Vec3 PositionUnderParent() const;
  Quat RotationUnderParent() const;
  void SetPositionUnderParent(const Vec3& world);

  // The first line: read and written by every move.
  Transform* parent_ = nullptr;
  uint64_t stamp_ = 0;  // edits() right after this transform's latest write
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  GameObject* owner_;
  std::vector<Transform*> children_;
  static inline uint64_t edits_ = 0;
  // The world pose as last worked out, and edits() then: read many times a
  // frame through deep parents (a column of carried items), it is worked out
  // again only after this transform or a parent was written.
  mutable Vec3 position_{0.0f};
  mutable Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable uint64_t positionAt_ = 0;
  mutable uint64_t rotationAt_ = 0;
};

}  // namespace engine
