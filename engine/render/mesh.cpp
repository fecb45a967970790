#include "engine/render/mesh.hpp"

#include <limits>

namespace engine {

Bounds MeshData::ComputeBounds() const {
    if (positions.empty()) return {};
    // Starting from reversed extremes lets the first point set both corners. Points at x = -1 and
    // x = 3 give centre 1 and size 4.
    Vec3 lo(std::numeric_limits<float>::max());
    Vec3 hi(std::numeric_limits<float>::lowest());
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine

#include <atomic>

#include "engine/platform/gl_api.hpp"
#include "engine/platform/gl_context.hpp"

namespace engine {
namespace {

std::atomic<uint32_t> nextMeshId{1};

// Builders grow their lists as they go; a mesh is kept for the whole scene
// (and for its GL copy to be made again), so it keeps only what it uses.
MeshData Fitted(MeshData data) {
    data.positions.shrink_to_fit();
    data.normals.shrink_to_fit();
    data.colors.shrink_to_fit();
    data.uvs.shrink_to_fit();
    data.indices.shrink_to_fit();
    return data;
}

}  // namespace

Mesh::Mesh(MeshData data, std::string name)
    : name_(std::move(name)),
      data_(Fitted(std::move(data))),
      bounds_(data_.ComputeBounds()),
      id_(nextMeshId++) {}

Mesh::~Mesh() {
    ReleaseGpu();
}

std::shared_ptr<Mesh> Mesh::Create(MeshData data, std::string name) {
    return std::make_shared<Mesh>(std::move(data), std::move(name));
}

void Mesh::SetData(MeshData data) {
    data_ = Fitted(std::move(data));
    bounds_ = data_.ComputeBounds();
    ++version_;
}

void Mesh::ReleaseGpu() const {
    if (gpu_.context != 0 && gpu_.context == GlContext::LiveId()) {
        glDeleteVertexArrays(1, &gpu_.vertexArray);
        glDeleteBuffers(1, &gpu_.vertexBuffer);
        glDeleteBuffers(1, &gpu_.indexBuffer);
    }
    // Cleared even when nothing was deleted, so handles from a dead context are not used again.
    gpu_ = Gpu{};
}

}  // namespace engine
