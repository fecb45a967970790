/*
 * Treats the local values as the source of truth and works out the world values on demand. A
 * setter writes a local value and marks the whole subtree stale; a reader calls RefreshWorld,
 * which brings the parents up to date first. World setters convert into the parent's space and
 * then use the local setters, so they invalidate the cache the same way.
 */
#include "engine/core/transform.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"

namespace engine {

// Descends even into children that are already stale, because their version_ has to rise with each
// change.
void Transform::MarkDirty() {
    ++version_;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::RefreshWorld() const {
    // A fresh flag also vouches for the ancestors, since a change to one of them would have marked
    // this transform stale.
    if (!worldDirty_) return;
    if (parent_) {
        parent_->RefreshWorld();
        // Scale comes first, then rotation, then the offset: an unrotated parent at x = 10 with
        // scale 2 puts a child at local x = 3 at world x = 16.
        const DVec3 scaled = DVec3(parent_->worldScale_) * localPosition_;
        worldPosition_ = parent_->worldPosition_ + glm::dquat(parent_->worldRotation_) * scaled;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
}

void Transform::SetLocalPosition(const DVec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    // Normalizing stops rounding errors from building up over many small rotations.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
}

DVec3 Transform::position() const {
    RefreshWorld();
    return worldPosition_;
}
Quat Transform::rotation() const {
    RefreshWorld();
    return worldRotation_;
}
Vec3 Transform::lossyScale() const {
    RefreshWorld();
    return worldScale_;
}

void Transform::SetPosition(const DVec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const DVec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(const DVec3& offset, Space relativeTo) {
    // A Self offset is rotated but not scaled, so its length stays in world units.
    const DVec3 worldOffset = relativeTo == Space::World ? offset : glm::dquat(rotation()) * offset;
    SetPosition(position() + worldOffset);
}

void Transform::Rotate(const Vec3& eulerDegrees, Space relativeTo) {
    const Quat delta = EulerToQuat(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; on the left, as below,
        // about the world axes.
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::LookAt(const DVec3& worldTarget, const Vec3& worldUp) {
    const Vec3 dir = Vec3(worldTarget - position());
    // Within a millionth of a unit there is no usable direction, so the rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    // quatLookAtLH points +z at the target, matching our forward axis.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

DVec3 Transform::TransformPoint(const DVec3& local) const {
    RefreshWorld();
    return worldPosition_ + glm::dquat(worldRotation_) * (DVec3(worldScale_) * local);
}

DVec3 Transform::InverseTransformPoint(const DVec3& world) const {
    RefreshWorld();
    const DVec3 unrotated = glm::inverse(glm::dquat(worldRotation_)) * (world - worldPosition_);
    // An axis scaled to 0 cannot be inverted; it gives 0 instead of infinity.
    auto safe = [](double s) { return s == 0.0 ? 0.0 : 1.0 / s; };
    return unrotated * DVec3(safe(worldScale_.x), safe(worldScale_.y), safe(worldScale_.z));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose must be read before the link changes, or it would be computed from the new
    // parent.
    const DVec3 worldPos = position();
    const Quat worldRot = rotation();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // Only position and rotation are converted; localScale_ is kept, so the world size follows
        // the new parent.
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRot : worldRot;
    }
    MarkDirty();
    owner_.ParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        // Several children may share a name: the search for "A/B" moves on to the next "A" when
        // the first has no "B".
        if (child->owner_.name() != head || child->owner_.isDestroyed()) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        // A transform counts as its own child here.
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

}  // namespace engine
