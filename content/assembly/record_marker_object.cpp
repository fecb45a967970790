/*
 * Joins boxes into one gate mesh, built on the first call and reused afterwards, and hangs it on a
 * single object with the shared road material, so the gate is tinted along with the road.
 */
#include "content/assembly/record_marker_object.hpp"

#include <memory>

#include "content/assembly/shared_assets.hpp"
#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/palette.hpp"
#include "content/road/road_layout.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {
namespace {

constexpr float kHalfSpan_m = road::kBarrierInnerX_m + 0.6f;  // posts stand beyond the rails
constexpr float kBandBottom_m = 5.8f;
constexpr float kBandHeight_m = 0.9f;
// The game's accent, and a lighter stripe so the band reads as a sign, not a beam.
constexpr Color kAccent = Hex(0xFFA31F);
constexpr Color kStripe = Hex(0xFFE2A8);
constexpr Color kDark = Hex(0x15161A);

engine::MeshData BuildGate() {
    MeshBuilder b;
    // Centred at 0.03 with a height of 0.02, the line spans 0.02 to 0.04 m, just clear of the
    // surface at y = 0.
    b.Box({0, 0.03f, 0}, {2.0f * road::kCarriagewayHalfWidth_m, 0.02f, 0.6f}, kStripe);
    const float width = 2.0f * kHalfSpan_m + 0.5f;
    b.Box({0, kBandBottom_m + kBandHeight_m * 0.5f, 0}, {width, kBandHeight_m, 0.3f}, kAccent);
    // Slightly deeper than the band, 0.34 against 0.3, so the stripe stands out 0.02 m on both
    // faces instead of being buried inside it.
    b.Box({0, kBandBottom_m + kBandHeight_m * 0.5f, 0}, {width - 1.2f, 0.22f, 0.34f}, kStripe);
    // Posts run from the ground to the band's top: 5.8 + 0.9 = 6.7 m.
    const float postHeight = kBandBottom_m + kBandHeight_m;
    for (const float side : {-1.0f, 1.0f}) {
        b.Box({side * kHalfSpan_m, postHeight * 0.5f, 0}, {0.4f, postHeight, 0.4f}, kAccent);
        b.Box({side * kHalfSpan_m, 0.15f, 0}, {0.9f, 0.3f, 0.9f}, kDark);
    }
    return b.Take();
}

}  // namespace

engine::GameObject& BuildRecordMarkerObject(engine::GameObject* parent) {
    static const std::shared_ptr<engine::Mesh> mesh =
        engine::Mesh::Create(BuildGate(), "RecordMarker");
    engine::Engine::BuildScope scope(engine::Engine::Current());
    engine::GameObject& root = engine::CreateObject("RecordMarker", parent);
    root.AddComponent<engine::MeshRenderer>(mesh, Materials().road);
    return root;
}

}  // namespace content
