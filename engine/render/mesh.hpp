#pragma once
// CPU-side mesh data, built by code (content/) and uploaded by the renderer.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 size{0.0f};
    Vec3 min() const { return center - size * 0.5f; }
    Vec3 max() const { return center + size * 0.5f; }
    Vec3 extents() const { return size * 0.5f; }
};

// Front faces wind so that normalize(cross(b - a, c - a)) points outward. Space
// is y-up with +x right and +z forward (the direction of travel).
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;  // per-vertex tint, multiplied with the material colour
    std::vector<Vec2> uvs;      // optional: empty or one per vertex
    std::vector<uint32_t> indices;

    Bounds ComputeBounds() const;
};

}  // namespace engine

#include <memory>
#include <string>

namespace engine {

// A drawable mesh: its data, its bounds, and (once the renderer first draws
// it) a GPU copy. Meshes are shared: every renderer that shows the same shape
// holds the same Mesh, which is what lets the renderer instance them.
class Mesh {
  public:
    explicit Mesh(MeshData data, std::string name = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    static std::shared_ptr<Mesh> Create(MeshData data, std::string name = {});

    const std::string& name() const { return name_; }
    const MeshData& data() const { return data_; }
    const Bounds& bounds() const { return bounds_; }
    // Replaces the shape; the GPU copy is refreshed at the next draw.
    void SetData(MeshData data);
    uint32_t id() const { return id_; }
    uint32_t version() const { return version_; }

    // The GPU copy, managed by the renderer. It belongs to one GL context and
    // is released with the mesh only while that context lives.
    struct Gpu {
        uint32_t vertexArray = 0;
        uint32_t vertexBuffer = 0;
        uint32_t indexBuffer = 0;
        int32_t indexCount = 0;
        uint32_t context = 0;
        uint32_t version = 0;
    };
    Gpu& gpu() const { return gpu_; }
    void ReleaseGpu() const;

  private:
    std::string name_;
    MeshData data_;
    Bounds bounds_;
    uint32_t id_;
    uint32_t version_ = 1;
    mutable Gpu gpu_;
};

}  // namespace engine
