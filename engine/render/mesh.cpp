#include "engine/render/mesh.hpp"

#include <limits>

namespace engine {

Bounds MeshData::ComputeBounds() const {
    if (positions.empty()) return {};
    Vec3 lo(std::numeric_limits<float>::max());
    Vec3 hi(std::numeric_limits<float>::lowest());
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
