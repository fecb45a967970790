#pragma once
// The box shapes colliders are made of: a box in an object's local space, the
// same box placed in the world, and the axis-aligned world bounds around it.
// World values are double precision so boxes a thousand kilometres down the
// road keep their contacts exact.
#include "engine/core/math.hpp"

namespace engine {

// Axis-aligned box in world space, as centre and full size.
struct WorldBounds {
    DVec3 center{0.0};
    DVec3 size{0.0};

    DVec3 extents() const { return size * 0.5; }
    DVec3 min() const { return center - extents(); }
    DVec3 max() const { return center + extents(); }
    bool Contains(const DVec3& point) const;
    bool Intersects(const WorldBounds& other) const;
};

// A box in an object's local space, before the transform's scale.
struct LocalBox {
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    bool operator==(const LocalBox&) const = default;
};

// A box placed in the world: centre, rotation, and half its size along its own axes.
struct OrientedBox {
    DVec3 center{0.0};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    DVec3 halfExtents{0.5};

    // The rotation in double precision, normalised: a float quaternion's small
    // drift from unit length would otherwise scale the box.
    glm::dquat exactRotation() const { return glm::normalize(glm::dquat(rotation)); }
    // The smallest axis-aligned box that holds this one.
    WorldBounds Enclosing() const;
    // True for points on or inside the box, `tolerance` metres of slack outside.
    bool Contains(const DVec3& point, double tolerance = 0.0) const;
};

}  // namespace engine
