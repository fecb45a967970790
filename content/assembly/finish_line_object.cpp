/*
 * Builds the finish line as a single mesh of coloured boxes and places it in the scene as one
 * object. BuildGantry lays out the road band, banner, frame and posts from the constants below and
 * the road's own dimensions. BuildFinishLineObject makes that mesh once, then on every call
 * creates a new object showing it and reports the size of the opening.
 */
#include "content/assembly/finish_line_object.hpp"

#include <memory>

#include "content/assembly/shared_assets.hpp"
#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/palette.hpp"
#include "content/road/road_layout.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {
namespace {

constexpr float kHalfSpan_m = road::kBarrierInnerX_m + 0.6f;  // posts stand beyond the rails
constexpr float kBannerBottom_m = 5.6f;
constexpr float kBannerHeight_m = 1.6f;
constexpr float kSquare_m = 0.8f;  // one chequer square on the road and the banner
constexpr Color kLight = Hex(0xF4F4F0);
constexpr Color kDark = Hex(0x15161A);
constexpr Color kPost = Hex(0xE8452C);

// Alternating squares filling a `columns` x `rows` grid, `origin` its lower-left corner.
void Chequers(MeshBuilder& b, Vec3 origin, Vec3 across, Vec3 up, Vec3 depth, int columns,
              int rows) {
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // Squares are centred half a step in from the origin; `depth` extends equally to both
            // sides of the grid's plane.
            const Vec3 center = origin + across * (static_cast<float>(c) + 0.5f) +
                                up * (static_cast<float>(r) + 0.5f);
            // The absolute values keep the size positive if a direction points backwards. Both
            // directions must lie along an axis for the sum to be one square's size.
            const Vec3 size = glm::abs(across) + glm::abs(up) + depth;
            b.Box(center, size, (c + r) % 2 == 0 ? kLight : kDark);
        }
    }
}

engine::MeshData BuildGantry() {
    MeshBuilder b;
    // The cast drops a partial square, and centring shares the gap between both edges: a 10 m
    // carriageway gives 12 columns, 9.6 m wide.
    const int columns = static_cast<int>(2.0f * road::kCarriagewayHalfWidth_m / kSquare_m);
    const float bandHalf = static_cast<float>(columns) * kSquare_m * 0.5f;
    // Two rows of squares just above the asphalt, flat.
    Chequers(b, {-bandHalf, 0.03f, -kSquare_m}, {kSquare_m, 0, 0}, {0, 0, kSquare_m}, {0, 0.02f, 0},
             columns, 2);
    // The banner, both faces chequered, on a dark frame.
    const int bannerColumns = static_cast<int>(2.0f * kHalfSpan_m / kSquare_m);
    const float bannerHalf = static_cast<float>(bannerColumns) * kSquare_m * 0.5f;
    // 1.6 m of banner over 0.8 m squares gives 2 rows; a height that is no multiple of the square
    // would leave a gap below the top beam.
    const int bannerRows = static_cast<int>(kBannerHeight_m / kSquare_m);
    Chequers(b, {-bannerHalf, kBannerBottom_m, 0.0f}, {kSquare_m, 0, 0}, {0, kSquare_m, 0},
             {0, 0, 0.3f}, bannerColumns, bannerRows);
    b.Box({0, kBannerBottom_m - 0.15f, 0}, {2 * kHalfSpan_m + 0.6f, 0.3f, 0.4f}, kDark);
    b.Box({0, kBannerBottom_m + kBannerHeight_m + 0.15f, 0}, {2 * kHalfSpan_m + 0.6f, 0.3f, 0.4f},
          kDark);
    // Comes to 7.5 m, level with the top of the upper beam, which spans 7.2 to 7.5 m.
    const float postHeight = kBannerBottom_m + kBannerHeight_m + 0.3f;
    for (const float side : {-1.0f, 1.0f}) {
        b.Box({side * kHalfSpan_m, postHeight * 0.5f, 0}, {0.5f, postHeight, 0.5f}, kPost);
        // The footing is 1 m wide, so its inner face stands 0.1 m beyond kBarrierInnerX_m; a wider
        // one would reach into the gate.
        b.Box({side * kHalfSpan_m, 0.15f, 0}, {1.0f, 0.3f, 1.0f}, kDark);
    }
    return b.Take();
}

}  // namespace

FinishLineObject BuildFinishLineObject(engine::GameObject* parent) {
    static const std::shared_ptr<engine::Mesh> mesh =
        engine::Mesh::Create(BuildGantry(), "FinishLine");
    engine::Engine::BuildScope scope(engine::Engine::Current());
    FinishLineObject f;
    f.root = &engine::CreateObject("FinishLine", parent);
    f.root->AddComponent<engine::MeshRenderer>(mesh, Materials().road);
    // As deep as the two rows of squares on the road, 1.6 m.
    f.gateSize = {2.0f * road::kBarrierInnerX_m, kBannerBottom_m, 2.0f * kSquare_m};
    return f;
}

}  // namespace content
