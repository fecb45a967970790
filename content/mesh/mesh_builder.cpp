/*
 * Builds coloured triangle meshes from simple solids. The shapes break down into quads and fans
 * that end in Triangle, which appends to the shared mesh_; Append instead copies finished mesh
 * data in directly. Winding decides which way a face points, so the "Away" methods take a point on
 * the solid's inner side and flip triangles that face it. Since each triangle brings its own three
 * vertices and normal, surfaces are flat-shaded. The free functions at the end make transforms,
 * rotations and plain colouring for callers.
 */
#include "content/mesh/mesh_builder.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace content {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
// Twice the smallest triangle area kept, in square metres.
constexpr float kMinDoubleArea = 1e-7f;

Vec3 Centroid(std::span<const Vec3> ring) {
    Vec3 sum(0.0f);
    for (const Vec3& p : ring) sum += p;
    return sum / static_cast<float>(ring.size());
}

// Two unit vectors perpendicular to `axis` and to each other.
void Perpendiculars(const Vec3& axis, Vec3& u, Vec3& v) {
    // The helper must not be nearly parallel to the axis, or the cross product shrinks towards
    // zero. Right takes over from up once the axis is within about 26 degrees of vertical. The
    // axis must have unit length for v to have it too.
    const Vec3 helper = std::fabs(axis.y) < 0.9f ? engine::kUp : engine::kRight;
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

}  // namespace

void MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    const Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // The length of the cross product is twice the triangle's area. Written as a negated test,
    // this also drops triangles with NaN corners, and it guards the division below.
    if (!(len > kMinDoubleArea)) return;
    const Vec3 normal = n / len;
    const auto base = static_cast<uint32_t>(mesh_.positions.size());
    for (const Vec3* p : {&a, &b, &c}) {
        mesh_.positions.push_back(*p);
        mesh_.normals.push_back(normal);
        mesh_.colors.push_back(color);
    }
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                       const Color& color) {
    // The quad is split along a-c. If two neighbouring corners coincide, one half has no area and
    // is dropped, leaving a single triangle.
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

void MeshBuilder::TriangleAway(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& inside,
                               const Color& color) {
    const Vec3 n = glm::cross(b - a, c - a);
    // Compares the normal with the direction from the inside point to the triangle's centre. A
    // negative result means it faces inwards, so b and c are swapped; at exactly zero the given
    // order stands.
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) {
        Triangle(a, c, b, color);
    } else {
        Triangle(a, b, c, color);
    }
}

void MeshBuilder::QuadAway(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                           const Vec3& inside, const Color& color) {
    TriangleAway(a, b, c, inside, color);
    TriangleAway(a, c, d, inside, color);
}

void MeshBuilder::FanAway(std::span<const Vec3> ring, const Vec3& inside, const Color& color) {
    // The fan spreads from the average of the points, so the ring's whole outline must be visible
    // from there, as it is for a convex one. An empty ring adds nothing.
    const Vec3 center = Centroid(ring);
    for (size_t i = 0; i < ring.size(); ++i) {
        TriangleAway(center, ring[i], ring[(i + 1) % ring.size()], inside, color);
    }
}

void MeshBuilder::Box(const Vec3& center, const Vec3& size, const Color& color, unsigned skip) {
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    OrientedBox(center, size, Quat(1, 0, 0, 0), color, skip);
}

void MeshBuilder::OrientedBox(const Vec3& center, const Vec3& size, const Quat& rotation,
                              const Color& color, unsigned skip) {
    const Vec3 h = size * 0.5f;
    auto corner = [&](float sx, float sy, float sz) {
        return center + rotation * Vec3(sx * h.x, sy * h.y, sz * h.z);
    };
    struct FaceCorners {
        Face face;
        float c[4][3];
    };
    // Corners are signs along the box's own axes, in an order whose normal already points
    // outwards: for kLeft, (0, 0, 2) x (0, 2, 2) = (-4, 0, 0).
    static constexpr FaceCorners kFaces[] = {
        {kLeft, {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}},
        {kRight, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
        {kBottom, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
        {kTop, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
        {kBack, {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}},
        {kFront, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
    };
    for (const FaceCorners& f : kFaces) {
        // skip is a bit mask of faces, named before the rotation is applied.
        if (skip & f.face) continue;
        const Vec3 a = corner(f.c[0][0], f.c[0][1], f.c[0][2]);
        const Vec3 b = corner(f.c[1][0], f.c[1][1], f.c[1][2]);
        const Vec3 c = corner(f.c[2][0], f.c[2][1], f.c[2][2]);
        const Vec3 d = corner(f.c[3][0], f.c[3][1], f.c[3][2]);
        QuadAway(a, b, c, d, center, color);
    }
}

void MeshBuilder::ExtrudeXY(std::span<const Vec2> profile, float z0, float z1, const Color& side,
                            const Color& caps) {
    // The sides go through plain Quad, which does not correct winding, so they face outwards only
    // if z0 is the lower end and the profile runs counter-clockwise.
    if (z1 < z0) std::swap(z0, z1);
    const size_t n = profile.size();
    std::vector<Vec3> back(n);
    std::vector<Vec3> front(n);
    for (size_t i = 0; i < n; ++i) {
        back[i] = Vec3(profile[i], z0);
        front[i] = Vec3(profile[i], z1);
    }
    // Counter-clockwise profile: edge (e.x, e.y) has outward normal (e.y, -e.x).
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        Quad(back[i], back[j], front[j], front[i], side);
    }
    // A point midway between the caps lies on the inner side of both, so each is turned outwards.
    const Vec3 mid(Centroid(back).x, Centroid(back).y, (z0 + z1) * 0.5f);
    FanAway(back, mid, caps);
    FanAway(front, mid, caps);
}

void MeshBuilder::Loft(std::span<const std::vector<Vec3>> rings, std::span<const Vec3> inside,
                       const EdgeColor& color, bool capFirst, bool capLast, const Color& capColor) {
    // The caps below also depend on this, as they read inside[1] and inside[size - 2].
    if (rings.size() < 2) return;
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        const std::vector<Vec3>& r0 = rings[k];
        const std::vector<Vec3>& r1 = rings[k + 1];
        const Vec3 in = (inside[k] + inside[k + 1]) * 0.5f;
        // Rings need equal point counts, because r1 is indexed by r0's size, and `inside` needs
        // one point per ring. The colour callback gets the edge around the ring first, then the
        // step along the loft.
        for (size_t j = 0; j < r0.size(); ++j) {
            const size_t jn = (j + 1) % r0.size();
            QuadAway(r0[j], r0[jn], r1[jn], r1[j], in,
                     color(static_cast<int>(j), static_cast<int>(k)));
        }
    }
    // Uses the neighbouring ring's inside point, since the cap's own may lie in its plane and
    // could not tell the two sides apart.
    if (capFirst) FanAway(rings.front(), inside[1], capColor);
    if (capLast) FanAway(rings.back(), inside[rings.size() - 2], capColor);
}

void MeshBuilder::Lathe(std::span<const Vec2> profile, const Vec3& center, const Vec3& axis,
                        int segments, const EdgeColor& color) {
    const Vec3 ax = glm::normalize(axis);
    Vec3 u;
    Vec3 v;
    Perpendiculars(ax, u, v);
    auto radial = [&](float angle) { return u * std::cos(angle) + v * std::sin(angle); };
    auto point = [&](const Vec2& p, float angle) {
        // In a profile point, x is the distance along the axis and y the radius.
        return center + ax * p.x + radial(angle) * p.y;
    };
    for (int s = 0; s < segments; ++s) {
        const float a0 = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = kTwoPi * static_cast<float>(s + 1) / static_cast<float>(segments);
        const Vec3 mid = radial((a0 + a1) * 0.5f);
        for (size_t i = 0; i + 1 < profile.size(); ++i) {
            // For a cylinder wall of height h, d is (h, 0) and outward is h times the radial
            // direction. For a base cap running from radius 0 to R, d is (0, R) and outward is -R
            // along the axis. A reversed profile turns the solid inside out.
            const Vec2 d = profile[i + 1] - profile[i];
            // Walking the profile from the -axis end over the outside, the
            // solid lies to the right: outward is (-dr, dt) in (axis, radius).
            const Vec3 outward = ax * -d.y + mid * d.x;
            const Vec3 p00 = point(profile[i], a0);
            const Vec3 p01 = point(profile[i], a1);
            const Vec3 p10 = point(profile[i + 1], a0);
            const Vec3 p11 = point(profile[i + 1], a1);
            const Color c = color(static_cast<int>(i), s);
            const Vec3 faceCenter = (p00 + p01 + p10 + p11) * 0.25f;
            // Stepping back from the face against its outward direction gives the inside point, so
            // hollows in the profile work too. Where the radius is 0, two corners coincide and one
            // triangle drops out.
            QuadAway(p00, p01, p11, p10, faceCenter - outward, c);
        }
    }
}

void MeshBuilder::Frustum(const Vec3& base, const Vec3& axis, float radiusBase, float radiusTop,
                          float height, int segments, const Color& color, bool capBase,
                          bool capTop) {
    std::vector<Vec2> profile;
    // The profile runs base centre, base rim, top rim, top centre, as Lathe expects. Height must
    // be positive, or the side wall faces inwards.
    if (capBase) profile.emplace_back(0.0f, 0.0f);
    profile.emplace_back(0.0f, radiusBase);
    profile.emplace_back(height, radiusTop);
    if (capTop) profile.emplace_back(height, 0.0f);
    Lathe(profile, base, axis, segments, Uniform(color));
}

void MeshBuilder::Ellipsoid(const Vec3& center, const Vec3& radii, int rings, int segments,
                            const Color& color) {
    auto point = [&](int ring, int seg) {
        // Latitude goes from -90 degrees at ring 0 to +90 at the last; with 8 rings each step is
        // 22.5 degrees. At the poles the quads narrow to triangles.
        const float lat = kTwoPi * 0.5f * (static_cast<float>(ring) / rings - 0.5f);
        const float lon = kTwoPi * static_cast<float>(seg) / segments;
        const Vec3 dir(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
        return center + dir * radii;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            QuadAway(point(r, s), point(r, s + 1), point(r + 1, s + 1), point(r + 1, s), center,
                     color);
        }
    }
}

void MeshBuilder::Append(const MeshData& other, const Mat4& transform, const Color& tint) {
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals perpendicular under uneven scaling. It needs an
    // invertible transform, so no scale factor may be zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // A mirroring transform, such as x scaled by -1, reverses the winding, so the second and third
    // indices are swapped below to keep the faces pointing outwards.
    const bool mirrored = glm::determinant(linear) < 0.0f;
    // Taken before the copy, so the other mesh's indices can be shifted past the vertices already
    // here.
    const auto base = static_cast<uint32_t>(mesh_.positions.size());
    for (size_t i = 0; i < other.positions.size(); ++i) {
        mesh_.positions.push_back(Vec3(transform * engine::Vec4(other.positions[i], 1.0f)));
        mesh_.normals.push_back(glm::normalize(normalMatrix * other.normals[i]));
        mesh_.colors.push_back(other.colors[i] * tint);
    }
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        const uint32_t a = other.indices[i];
        const uint32_t b = other.indices[i + 1];
        const uint32_t c = other.indices[i + 2];
        mesh_.indices.push_back(base + a);
        mesh_.indices.push_back(base + (mirrored ? c : b));
        mesh_.indices.push_back(base + (mirrored ? b : c));
    }
}

Mat4 Placement(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Read from right to left: points are scaled, then rotated, then moved, so the scale follows
    // the object's own axes.
    return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation) *
           glm::scale(Mat4(1.0f), scale);
}

Quat Yaw(float degrees) {
    return glm::angleAxis(degrees * engine::Mathf::Deg2Rad, engine::kUp);
}

EdgeColor Uniform(const Color& color) {
    // The colour is captured by copy because the returned function can outlive the argument.
    return [color](int, int) { return color; };
}

}  // namespace content
