#pragma once
// Position, rotation and scale of a GameObject relative to its parent, with
// the world values cached and refreshed lazily when an ancestor moves.
// World positions are double precision so a run of a thousand kilometres
// along +z measures and renders exactly.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Local values, relative to the parent.
    const DVec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const DVec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    // World values.
    DVec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const DVec3& p);
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(const DVec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    // Moves by an offset given in world axes or in this transform's own axes.
    void Translate(const DVec3& offset, Space relativeTo = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(const DVec3& worldTarget, const Vec3& worldUp = kUp);

    DVec3 TransformPoint(const DVec3& local) const;
    DVec3 InverseTransformPoint(const DVec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const {
        return glm::inverse(rotation()) * world;
    }

    // Hierarchy. Children are kept in the order they were attached.
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();
    int GetSiblingIndex() const;

    // Bumped whenever this transform or an ancestor changes, so systems that
    // mirror transforms (physics, rendering) can skip the ones that did not move.
    uint32_t version() const { return version_; }

  private:
    void MarkDirty();
    void RefreshWorld() const;
    void DetachFromParent();

    GameObject& owner_;
    DVec3 localPosition_{0.0};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool worldDirty_ = false;
    mutable DVec3 worldPosition_{0.0};
    mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vec3 worldScale_{1.0f};
    uint32_t version_ = 0;
};

}  // namespace engine
