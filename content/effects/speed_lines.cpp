/*
 * Scatters thin quads at random round the view axis and repeats them along +z, so the mesh repeats
 * itself one stretch further on. The seed is fixed, so a given quality gives the same streaks at
 * each build.
 */
#include "content/effects/speed_lines.hpp"

#include <algorithm>
#include <cmath>

#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/seeded_random.hpp"

namespace content {
namespace {

constexpr int kStreaks[] = {40, 70, 110};  // in one stretch, by quality
constexpr float kInnerRadius_m = 2.4f;
constexpr float kOuterRadius_m = 7.0f;
// The road lies about a metre under the eye: streaks stay above it.
constexpr float kLowest_m = -0.7f;

}  // namespace

engine::MeshData BuildSpeedLinesMesh(int quality) {
    MeshBuilder b;
    SeededRandom rng(0x53504545u);
    const Color streak(1.0f, 1.0f, 1.0f, 1.0f);
    const int count = kStreaks[std::clamp(quality, 0, 2)];
    for (int i = 0; i < count; ++i) {
        const float angle = rng.Range(0.0f, 6.2831853f);
        const float radius = rng.Range(kInnerRadius_m, kOuterRadius_m);
        Vec3 around(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
        // Clamping can bring a low streak nearer the axis than kInnerRadius_m: radius 3 straight
        // down ends up 0.7 m away.
        around.y = std::max(around.y, kLowest_m);
        const float z = rng.Range(0.0f, kSpeedLineStretch_m);
        const float length = rng.Range(1.6f, 4.5f);
        // Wider further out: about 0.020 at radius 2.4 and 0.028 at 7.
        const float halfWidth = 0.016f + 0.012f * radius / kOuterRadius_m;
        // Facing the axis, where the camera is.
        const Vec3 radial = glm::normalize(Vec3(around.x, around.y, 0.0f));
        const Vec3 across = Vec3(-radial.y, radial.x, 0.0f) * halfWidth;
        const Vec3 outside = around + radial;
        // The copies share one set of random values; drawing new ones for each would make the
        // restart visible.
        for (int copy = 0; copy < 3; ++copy) {
            const Vec3 tail = around + Vec3(0.0f, 0.0f, z + kSpeedLineStretch_m * copy);
            const Vec3 head = tail + Vec3(0.0f, 0.0f, length);
            b.QuadAway(tail - across, tail + across, head + across, head - across,
                       outside + Vec3(0.0f, 0.0f, tail.z), streak);
        }
    }
    return b.Take();
}

}  // namespace content
