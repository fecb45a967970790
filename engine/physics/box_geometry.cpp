/*
 * Tests points and boxes against world bounds and rotated boxes, with borders counted as inside,
 * so boxes that just touch intersect.
 */
#include "engine/physics/box_geometry.hpp"

namespace engine {

bool WorldBounds::Contains(const DVec3& point) const {
    return glm::all(glm::greaterThanEqual(point, min())) &&
           glm::all(glm::lessThanEqual(point, max()));
}

bool WorldBounds::Intersects(const WorldBounds& other) const {
    return glm::all(glm::lessThanEqual(min(), other.max())) &&
           glm::all(glm::lessThanEqual(other.min(), max()));
}

WorldBounds OrientedBox::Enclosing() const {
    const glm::dmat3 axes = glm::mat3_cast(exactRotation());
    // Each world axis gathers the box's half extents projected onto it.
    const glm::dmat3 spread(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    // A cube with half extents of 1, turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414
    // along x, which gives a size of about 2.83 there.
    return {center, 2.0 * (spread * halfExtents)};
}

bool OrientedBox::Contains(const DVec3& point, double tolerance) const {
    const DVec3 local = glm::inverse(exactRotation()) * (point - center);
    return glm::all(glm::lessThanEqual(glm::abs(local), halfExtents + tolerance));
}

}  // namespace engine
