#include "content/places/precipitation.hpp"

#include <algorithm>

#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/seeded_random.hpp"

namespace content {
namespace {

// Streaks and flakes in one fall, by quality.
constexpr int kRainDrops[] = {220, 420, 650};
constexpr int kSnowFlakes[] = {180, 320, 480};

Vec3 SomewhereInTheBox(SeededRandom& rng) {
    return {rng.Range(-kFallHalfWidth_m, kFallHalfWidth_m), rng.Range(0.0f, kFallHeight_m),
            rng.Range(-kFallBehind_m, kFallAhead_m)};
}

// Each point twice, one fall apart, so the stacked copies wrap seamlessly.
template <class Draw>
void TwoFalls(int count, uint32_t seed, Draw draw) {
    SeededRandom rng(seed);
    for (int i = 0; i < count; ++i) {
        const Vec3 at = SomewhereInTheBox(rng);
        const float size = rng.Range(0.7f, 1.3f);
        for (float copy : {0.0f, kFallHeight_m}) draw(at + Vec3(0.0f, copy, 0.0f), size);
    }
}

}  // namespace

engine::MeshData BuildRainMesh(int quality) {
    MeshBuilder b;
    const Color streak(0.82f, 0.88f, 0.96f, 1.0f);
    TwoFalls(kRainDrops[std::clamp(quality, 0, 2)], 0x5241494Eu, [&](const Vec3& p, float size) {
        // A thin streak facing the chase camera, leaning as if driven into.
        const float len = 0.55f * size;
        const Vec3 lean(0.0f, len, 0.18f * size);
        const Vec3 half(0.012f, 0.0f, 0.0f);
        const Vec3 top = p + lean;
        b.Quad(p - half, p + half, top + half, top - half, streak);
        b.Quad(p - half, top - half, top + half, p + half, streak);
    });
    return b.Take();
}

engine::MeshData BuildSnowMesh(int quality) {
    MeshBuilder b;
    const Color flake(1.0f, 1.0f, 1.0f, 1.0f);
    TwoFalls(kSnowFlakes[std::clamp(quality, 0, 2)], 0x534E4F57u, [&](const Vec3& p, float size) {
        // A small diamond facing the camera, both ways round.
        const float r = 0.07f * size;
        const Vec3 up(0.0f, r, 0.0f), side(r, 0.0f, 0.0f);
        b.Quad(p - up, p + side, p + up, p - side, flake);
        b.Quad(p - up, p - side, p + up, p + side, flake);
    });
    return b.Take();
}

}  // namespace content
