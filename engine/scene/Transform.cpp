/*
 * Keeps an object's place in the hierarchy and converts between local and world space. Local
 * position, rotation and scale are what is stored; world values are derived by going up the
 * parents, and a world setter solves for the local value that gives the wanted result. A change
 * that affects the world pose must be followed by Edited(), or cached positions and rotations go
 * stale. Siblings live in the parent's children_, or in the scene's roots when there is no parent.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

const std::shared_ptr<Anchor>& Transform::anchor() const {
  return owner_->anchor();
}

// The world pose under a parent is kept until this transform or one above it is
// written (the edit stamps say so).
Vec3 Transform::PositionUnderParent() const {
  if (positionAt_ != edits_ && ChangedSince(positionAt_)) {
    position_ = parent_->TransformPoint(localPosition_);
    positionAt_ = edits_;
  }
  return position_;
}

Quat Transform::RotationUnderParent() const {
  if (rotationAt_ != edits_ && ChangedSince(rotationAt_)) {
    // Normalised because rounding in repeated products would let the quaternion's length drift.
    rotation_ = glm::normalize(parent_->rotation() * localRotation_);
    rotationAt_ = edits_;
  }
  return rotation_;
}

// Multiplies axis by axis and ignores rotation, so it is only approximate when a rotated child
// sits under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionUnderParent(const Vec3& world) {
  localPosition_ = parent_->InverseTransformPoint(world);
  Edited();
}

void Transform::SetRotation(const Quat& world) {
  // From world = parent * local follows local = inverse(parent) * world: under a parent turned 90
  // degrees, a world turn of 30 about the same axis is stored as -60.
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
  Edited();
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::RotateAround(const Vec3& worldAxis, float degrees) {
  // The new turn is multiplied on the left, which makes the axis a world axis; the position is not
  // changed.
  SetRotation(AngleAxis(degrees, worldAxis) * rotation());
}

Mat4 Transform::localToWorldMatrix() const {
  Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Scales, then rotates, then moves, at each level upwards. With scale 2, position 1, no rotation
// and no parent, 3 becomes 2 * 3 + 1 = 7 along an axis.
Vec3 Transform::TransformPoint(const Vec3& local) const {
  const Vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  // A zero scale flattens its axis and leaves nothing to recover, so the result there is 0 and not
  // infinity or NaN.
  auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
  return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
          safeDiv(unrotated.z, localScale_.z)};
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == this || (parent && parent->IsChildOf(*this))) return;  // would make a cycle
  if (parent && &parent->gameObject().scene() != &owner_->scene()) return;
  // Taken before Reparent, since these values are derived from the old parent.
  const Vec3 p = position();
  const Quat q = rotation();
  const Vec3 s = lossyScale();
  owner_->scene().Reparent(*this, parent);
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(q);
    // A world scale of 6 under a new parent of scale 2 gives a local scale of 3.
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    auto safeDiv = [](float v, float d) { return d != 0.0f ? v / d : 0.0f; };
    localScale_ = {safeDiv(s.x, ps.x), safeDiv(s.y, ps.y), safeDiv(s.z, ps.z)};
    Edited();
  }
}

bool Transform::IsChildOf(const Transform& other) const {
  // Starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const auto siblings = parent_ ? parent_->children() : owner_->scene().roots();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : owner_->scene().roots_;
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The index is counted with this transform already taken out: moving A to 2 in A, B, C leaves B,
  // C and then gives B, C, A. Clamping lets SetAsLastSibling pass a huge index.
  const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}

namespace {
// "Name[k]" -> ("Name", k); a plain name -> (name, 0).
std::pair<std::string_view, int> SplitIndexed(std::string_view segment) {
  if (segment.size() > 3 && segment.back() == ']') {
    const auto open = segment.rfind('[');
    if (open != std::string_view::npos && open > 0) {
      int k = 0;
      const auto digits = segment.substr(open + 1, segment.size() - open - 2);
      auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
      if (ec == std::errc() && ptr == digits.data() + digits.size() && k >= 0) {
        return {segment.substr(0, open), k};
      }
    }
  }
  return {segment, 0};
}
}  // namespace

Transform* Transform::FindIn(std::span<Transform* const> list, std::string_view path) {
  while (!path.empty()) {
    const auto slash = path.find('/');
    const auto segment = path.substr(0, slash);
    auto [name, k] = SplitIndexed(segment);
    Transform* found = nullptr;
    for (Transform* t : list) {
      if (t->gameObject().destroying()) continue;
      // k goes down only on a name match, so "Button[1]" passes over the first Button and takes
      // the second. A plain name takes the first match, where SceneReadContext::FindObject refuses
      // duplicates.
      if (t->gameObject().name() == name && k-- == 0) {
        found = t;
        break;
      }
    }
    // A name that itself ends in "[k]" is matched literally as a fallback.
    if (!found && name != segment) {
      for (Transform* t : list) {
        if (!t->gameObject().destroying() && t->gameObject().name() == segment) {
          found = t;
          break;
        }
      }
    }
    if (!found) return nullptr;
    if (slash == std::string_view::npos) return found;
    path.remove_prefix(slash + 1);
    list = found->children();
  }
  // Reached with an empty path, or when a trailing slash leaves nothing more to match.
  return nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  return FindIn(children_, path);
}

// Keeps the local values, so the world pose is now read without the parent. The transform is not
// added to the scene's roots here.
void Transform::Detach() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  Edited();
}

}  // namespace engine
