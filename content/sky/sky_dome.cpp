/*
 * Builds the dome mesh and computes the sky's colour for a direction, either singly or for a whole
 * texture. Direction defines the mapping from u and v that mesh and texture share, so a change
 * there moves both. A colour starts as Gradient, which needs only the elevation, and Dress then
 * lays glow, clouds and disc over it. BakeSkyTexture uses that split to compute the gradient once
 * a row, and adds stars last.
 */
#include "content/sky/sky_dome.hpp"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr float kPi = 3.14159265358979f;
constexpr int kRings[] = {8, 10, 12};
constexpr int kSegments[] = {16, 20, 24};

// Maps u = 0 to +Z and u = 0.25 to +X on the horizon; v = 0.5 is the horizon itself.
Vec3 Direction(float u, float v) {
    const float lon = 2.0f * kPi * u;
    const float lat = kPi * v - 0.5f * kPi;
    return {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
}

// Works in unsigned arithmetic throughout, so overflow and negative coordinates wrap in a defined
// way and the same inputs give the same bits.
uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
                 seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return h ^ (h >> 15);
}

float Lattice(int x, int y, uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Blends the four lattice values around p. The weights are smoothed so that no creases show at
// cell borders, and floor keeps cells even below zero: -0.3 lies in cell -1 at fraction 0.7.
float ValueNoise(Vec2 p, uint32_t seed) {
    const float fx = std::floor(p.x);
    const float fy = std::floor(p.y);
    const int x = static_cast<int>(fx);
    const int y = static_cast<int>(fy);
    const float tx = (p.x - fx) * (p.x - fx) * (3.0f - 2.0f * (p.x - fx));
    const float ty = (p.y - fy) * (p.y - fy) * (3.0f - 2.0f * (p.y - fy));
    const float a = Lattice(x, y, seed);
    const float b = Lattice(x + 1, y, seed);
    const float c = Lattice(x, y + 1, seed);
    const float d = Lattice(x + 1, y + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float CloudDensity(const SkyMaterial& m, const Vec3& dir) {
    if (m.cloudCover <= 0.0f || dir.y <= 0.02f) return 0.0f;
    // A flat cloud layer seen in perspective: puffs shrink towards the horizon.
    const Vec2 p = Vec2(dir.x, dir.z) / (dir.y + 0.08f) * 1.6f;
    // The octave weights sum to 1, so n stays within 0 to 1 and can be compared with the cover
    // threshold.
    const float n = 0.55f * ValueNoise(p, m.seed) + 0.3f * ValueNoise(p * 2.3f, m.seed + 1) +
                    0.15f * ValueNoise(p * 5.1f, m.seed + 2);
    const float threshold = 1.0f - m.cloudCover;
    // A cover of 0.18 puts the threshold at 0.82, so cloud fades in as n goes from 0.70 to 0.94.
    // The second factor thins clouds out near the horizon.
    return Smooth(threshold - 0.12f, threshold + 0.12f, n) * Smooth(0.02f, 0.2f, dir.y);
}

// The part of the sky colour that depends on elevation only.
Color Gradient(const SkyMaterial& m, float dirY) {
    if (dirY >= 0.0f) {
        // Elevation is the angle as a share of 90 degrees: dirY = 0.5 is 30 degrees, or 1/3. The
        // min keeps rounding above 1 from making asin return NaN.
        const float elevation = std::asin(std::min(dirY, 1.0f)) / (0.5f * kPi);
        return glm::mix(m.horizon, m.zenith, std::pow(elevation, m.horizonFalloff));
    }
    return glm::mix(m.horizon, m.ground, Smooth(0.0f, 0.12f, -dirY));
}

// Adds the sun's glow and disc and the clouds to the gradient colour.
Color Dress(const SkyMaterial& m, const Vec3& sun, const Vec3& dir, Color c, float cosGlowCutoff) {
    const float cosAngle = std::clamp(glm::dot(dir, sun), -1.0f, 1.0f);
    float glow = 0.0f;
    // Stands for "far from the sun": it drives the disc term below to 0 when the exact angle is
    // not computed.
    float angle = 180.0f;
    if (cosAngle > cosGlowCutoff) {
        angle = std::acos(cosAngle) * engine::Mathf::Rad2Deg;
        glow = std::exp(-(angle * angle) / (m.glowSize_deg * m.glowSize_deg));
        c += m.glowColor * (0.55f * glow);
    }
    const float cloud = CloudDensity(m, dir);
    if (cloud > 0.0f) {
        const Color lit = glm::mix(m.cloudColor, m.glowColor, 0.35f * glow);
        c = glm::mix(c, lit, 0.92f * cloud);
    }
    // The disc sits in front of thin cloud; a soft edge of 0.3 degrees.
    const float disc = std::clamp((0.5f * m.sunSize_deg - angle) / 0.3f + 0.5f, 0.0f, 1.0f);
    // With a 4.5 degree sun, disc falls from 1 at 2.1 degrees to 0 at 2.4. Full cloud still lets
    // 40 percent of it through.
    c = glm::mix(c, m.sunColor, disc * (1.0f - 0.6f * cloud));
    // The glow was added to all four channels, so alpha has to be set back to opaque.
    c.w = 1.0f;
    return glm::clamp(c, Color(0.0f), Color(1.0f));
}

// Beyond three glow widths the halo adds nothing visible.
float GlowCutoff(const SkyMaterial& m) {
    // Takes the larger of the two sizes so that the disc stays inside the cutoff even with a
    // narrow halo. The cap at 180 matters because the cosine rises again beyond it.
    const float deg = std::min(180.0f, 3.0f * std::max(m.glowSize_deg, m.sunSize_deg));
    return std::cos(deg * engine::Mathf::Deg2Rad);
}

}  // namespace

engine::MeshData BuildSkyDome(float radius_m, int quality) {
    const int level = std::clamp(quality, 0, 2);
    const int rings = kRings[level];
    const int segments = kSegments[level];
    engine::MeshData mesh;
    auto vertex = [&](int ring, int seg) {
        // The last segment gets u = 1 rather than wrapping to 0, so the texture does not run
        // backwards across the seam.
        const Vec2 uv(static_cast<float>(seg) / segments, static_cast<float>(ring) / rings);
        return std::pair{Direction(uv.x, uv.y) * radius_m, uv};
    };
    // Gives each triangle its own three vertices, since they carry a flat face normal and cannot
    // be shared.
    auto triangle = [&](std::pair<Vec3, Vec2> a, std::pair<Vec3, Vec2> b, std::pair<Vec3, Vec2> c) {
        Vec3 n = glm::cross(b.first - a.first, c.first - a.first);
        // At the poles a whole ring collapses to one point, leaving one triangle of each quad
        // without area; normalizing its zero normal would give NaN. The limit grows with the
        // radius squared, as the area does.
        if (glm::length(n) < 1e-6f * radius_m * radius_m) return;
        // Seen from inside: the front face points at the centre.
        if (glm::dot(n, a.first + b.first + c.first) > 0.0f) {
            std::swap(b, c);
            n = -n;
        }
        n = glm::normalize(n);
        const auto base = static_cast<uint32_t>(mesh.positions.size());
        for (const auto& v : {a, b, c}) {
            mesh.positions.push_back(v.first);
            mesh.normals.push_back(n);
            mesh.colors.emplace_back(1.0f);
            mesh.uvs.push_back(v.second);
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            triangle(vertex(r, s), vertex(r, s + 1), vertex(r + 1, s + 1));
            triangle(vertex(r, s), vertex(r + 1, s + 1), vertex(r + 1, s));
        }
    }
    return mesh;
}

Color SkyColor(const SkyMaterial& m, const Vec3& dir) {
    return Dress(m, glm::normalize(m.sunDirection), dir, Gradient(m, dir.y), GlowCutoff(m));
}

SkyImage BakeSkyTexture(const SkyMaterial& m, int width, int height) {
    SkyImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    const float cutoff = GlowCutoff(m);
    const Vec3 sun = glm::normalize(m.sunDirection);
    // Directions factor into a column part and a row part; tabulate both.
    std::vector<Vec2> column(width);
    for (int x = 0; x < width; ++x) {
        const float lon = 2.0f * kPi * (static_cast<float>(x) + 0.5f) / width;
        column[x] = {std::sin(lon), std::cos(lon)};
    }
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / height;
        const Vec3 up = Direction(0.0f, v);
        // This is the cosine of the latitude, which scales the column's sine and cosine to a unit
        // direction.
        const float ring = std::sqrt(std::max(0.0f, 1.0f - up.y * up.y));
        const Color gradient = Gradient(m, up.y);
        for (int x = 0; x < width; ++x) {
            const Vec3 dir(ring * column[x].x, up.y, ring * column[x].y);
            Color c = Dress(m, sun, dir, gradient, cutoff);
            if (m.starDensity > 0.0f && dir.y > 0.05f) {
                // Sparse single-texel stars, fewer near the hazy horizon.
                const uint32_t h = Hash(x, y, m.seed + 7);
                // The low 16 bits of the hash decide whether there is a star and the top 8 how
                // bright it is. At density 1, about 1.2 percent of texels high in the sky get one.
                const float chance = 0.012f * m.starDensity * Smooth(0.05f, 0.35f, dir.y);
                if (static_cast<float>(h & 0xFFFF) / 65535.0f < chance) {
                    const float brightness = 0.5f + 0.5f * static_cast<float>(h >> 24) / 255.0f;
                    c = glm::mix(c, Color(1.0f), brightness * (1.0f - CloudDensity(m, dir)));
                }
            }
            uint8_t* px = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int k = 0; k < 4; ++k) px[k] = static_cast<uint8_t>(c[k] * 255.0f + 0.5f);
        }
    }
    return image;
}

}  // namespace content
