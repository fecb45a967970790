/*
 * Lays a jittered grid of translucent white quads just above the road, nine rows of six, with
 * alpha fading towards the near and far ends; the fixed seed repeats the same pattern on every
 * build.
 */
#include "content/places/heat_shimmer.hpp"

#include <cmath>

#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/seeded_random.hpp"
#include "content/road/road_layout.hpp"

namespace content {
namespace {

constexpr int kRows = 9;
constexpr int kColumns = 6;
constexpr float kLift_m = 0.04f;  // over the road markings

}  // namespace

engine::MeshData BuildShimmerMesh() {
    MeshBuilder b;
    SeededRandom rng(0x5A11D);
    const float half = road::kBarrierInnerX_m;
    const float rowLength = (kShimmerTo_m - kShimmerFrom_m) / kRows;
    const float columnWidth = 2.0f * half / kColumns;
    for (int row = 0; row < kRows; ++row) {
        // Strongest in the middle of the band, fading at both ends.
        const float middle = (static_cast<float>(row) + 0.5f) / kRows;
        // Row 0 has middle 0.056 and envelope 0.17; row 4 has 0.5 and 1.
        const float envelope = std::sin(3.14159265f * middle);
        for (int column = 0; column < kColumns; ++column) {
            const float x0 = -half + columnWidth * static_cast<float>(column);
            // A row is about 19.4 m long, so this shifts a patch by up to 5.8 m and the nearest
            // can start at 29 m.
            const float z0 = kShimmerFrom_m + rowLength * static_cast<float>(row) +
                             rng.Range(-0.3f, 0.3f) * rowLength;
            const float z1 = z0 + rowLength * rng.Range(0.6f, 1.1f);
            const float alpha = envelope * rng.Range(0.35f, 1.0f);
            b.Quad({x0, kLift_m, z0}, {x0, kLift_m, z1}, {x0 + columnWidth, kLift_m, z1},
                   {x0 + columnWidth, kLift_m, z0}, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    return b.Take();
}

}  // namespace content
