#pragma once
// Flat-shaded mesh building: every face gets its own vertices, so its normal is
// the face normal and the low-poly facets read clearly under a single light.
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace content {

using engine::Color;
using engine::Mat4;
using engine::MeshData;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

// Colour of one edge of a lathe profile or loft ring, given the edge index and
// the segment (around the axis, or along the loft) it belongs to.
using EdgeColor = std::function<Color(int edge, int segment)>;

class MeshBuilder {
  public:
    // Front face wound a, b, c counter-clockwise seen from outside. Faces of
    // (near) zero area are dropped, so callers may pass collapsed rings.
    void Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color);
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color);
    // Same, but wound so that the face looks away from `inside`: for closed
    // convex parts whose ring order is easier to write than to orient.
    void TriangleAway(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& inside,
                      const Color& color);
    void QuadAway(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& inside,
                  const Color& color);
    // A polygon that every ray from its centroid crosses once (convex shapes,
    // stars), as a fan from the centroid facing away from `inside`.
    void FanAway(std::span<const Vec3> ring, const Vec3& inside, const Color& color);

    // Axis-aligned box; faces listed in `skip` (bit per face) are left out.
    enum Face : unsigned { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8, kBack = 16, kFront = 32 };
    void Box(const Vec3& center, const Vec3& size, const Color& color, unsigned skip = 0);
    // Box with its own rotation about its centre.
    void OrientedBox(const Vec3& center, const Vec3& size, const Quat& rotation, const Color& color,
                     unsigned skip = 0);

    // Star-shaped polygon in the xy plane (counter-clockwise seen from +z),
    // extruded from z0 to z1, with caps.
    void ExtrudeXY(std::span<const Vec2> profile, float z0, float z1, const Color& side,
                   const Color& caps);

    // Connects consecutive closed rings (same point count) with quads; caps the
    // first and last ring when asked. `inside` gives a point inside the solid
    // at each ring, so faces orient themselves for any ring order.
    void Loft(std::span<const std::vector<Vec3>> rings, std::span<const Vec3> inside,
              const EdgeColor& color, bool capFirst, bool capLast, const Color& capColor);

    // Surface of revolution about the axis through `center` along `axis`.
    // Profile points are (distance along the axis, radius); a point of radius
    // 0 closes the surface there. Faces point away from the axis, or along the
    // axis at a flat end.
    void Lathe(std::span<const Vec2> profile, const Vec3& center, const Vec3& axis, int segments,
               const EdgeColor& color);
    // Cylinder or cone frustum standing on `base` along `axis`, capped.
    void Frustum(const Vec3& base, const Vec3& axis, float radiusBase, float radiusTop,
                 float height, int segments, const Color& color, bool capBase = true,
                 bool capTop = true);
    // Ellipsoid with `rings` bands of latitude and `segments` of longitude.
    void Ellipsoid(const Vec3& center, const Vec3& radii, int rings, int segments,
                   const Color& color);

    // Appends another mesh, transformed, its colours multiplied by `tint`.
    void Append(const MeshData& other, const Mat4& transform = Mat4(1.0f),
                const Color& tint = Color(1.0f));

    const MeshData& Mesh() const { return mesh_; }
    MeshData Take() { return std::move(mesh_); }
    size_t TriangleCount() const { return mesh_.indices.size() / 3; }

  private:
    MeshData mesh_;
};

// Model matrix from position, rotation and uniform or per-axis scale.
Mat4 Placement(const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0),
               const Vec3& scale = Vec3(1.0f));
// Rotation about the vertical axis, in degrees.
Quat Yaw(float degrees);

// Constant colour for every edge.
EdgeColor Uniform(const Color& color);

}  // namespace content
