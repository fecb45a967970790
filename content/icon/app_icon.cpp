#include "content/icon/app_icon.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace content {
namespace {

struct Rgba {
    float r, g, b, a;
};

Rgba Mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Paints `top` over `under` by its own alpha.
Rgba Over(Rgba under, Rgba top) {
    return Mix(under, {top.r, top.g, top.b, 1.0f}, top.a);
}

// Signed distance to a box of half extents (hx, hy) with corner radius r, centred at (cx, cy).
float RoundedBox(float x, float y, float cx, float cy, float hx, float hy, float r) {
    const float qx = std::abs(x - cx) - hx + r;
    const float qy = std::abs(y - cy) - hy + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           r;
}

constexpr Rgba kSkyTop{0.08f, 0.10f, 0.28f, 1};
constexpr Rgba kHorizon{0.98f, 0.45f, 0.32f, 1};
constexpr Rgba kGround{0.10f, 0.12f, 0.18f, 1};
constexpr Rgba kAsphalt{0.24f, 0.25f, 0.30f, 1};
constexpr Rgba kLine{0.96f, 0.96f, 0.92f, 1};
constexpr Rgba kBody{0.91f, 0.16f, 0.22f, 1};
constexpr Rgba kGlass{0.12f, 0.14f, 0.22f, 1};
constexpr Rgba kLamp{1.0f, 0.78f, 0.25f, 1};
constexpr Rgba kTyre{0.05f, 0.05f, 0.07f, 1};
constexpr float kHorizonY = 0.46f;

// The scene inside the tile at (x, y), both 0..1 with y down.
Rgba Scene(float x, float y) {
    Rgba c = y < kHorizonY ? Mix(kSkyTop, kHorizon, y / kHorizonY) : kGround;
    if (y >= kHorizonY) {
        // The road widens from a point on the horizon to past the tile's edges.
        const float depth = (y - kHorizonY) / (1.0f - kHorizonY);
        const float half = 0.03f + 0.62f * depth;
        if (std::abs(x - 0.5f) < half) {
            c = kAsphalt;
            // Centre dashes shorten towards the horizon as they would in perspective.
            const float dash = std::fmod(std::log(depth + 0.02f) * 3.2f + 10.0f, 1.0f);
            if (std::abs(x - 0.5f) < 0.006f + 0.02f * depth && dash < 0.5f) c = kLine;
            if (std::abs(std::abs(x - 0.5f) - half * 0.92f) < 0.004f + 0.012f * depth) c = kLine;
        }
    }
    const auto paint = [&](float distance, Rgba colour, float soft) {
        c = Over(c, {colour.r, colour.g, colour.b, std::clamp(0.5f - distance / soft, 0.0f, 1.0f)});
    };
    const float soft = 0.004f;
    paint(RoundedBox(x, y, 0.36f, 0.86f, 0.06f, 0.05f, 0.02f), kTyre, soft);
    paint(RoundedBox(x, y, 0.64f, 0.86f, 0.06f, 0.05f, 0.02f), kTyre, soft);
    paint(RoundedBox(x, y, 0.5f, 0.63f, 0.15f, 0.08f, 0.06f), kBody, soft);
    paint(RoundedBox(x, y, 0.5f, 0.76f, 0.21f, 0.08f, 0.04f), kBody, soft);
    paint(RoundedBox(x, y, 0.5f, 0.635f, 0.12f, 0.045f, 0.03f), kGlass, soft);
    paint(RoundedBox(x, y, 0.37f, 0.75f, 0.05f, 0.018f, 0.012f), kLamp, soft);
    paint(RoundedBox(x, y, 0.63f, 0.75f, 0.05f, 0.018f, 0.012f), kLamp, soft);
    paint(RoundedBox(x, y, 0.5f, 0.8f, 0.05f, 0.014f, 0.006f), kGlass, soft);
    return c;
}

}  // namespace

engine::FrameImage DrawAppIcon(int size) {
    constexpr int kSamples = 4;  // per axis, for smooth edges at small sizes
    engine::FrameImage image{size, size, std::vector<uint8_t>(size * size * 4)};
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Rgba sum{0, 0, 0, 0};
            for (int s = 0; s < kSamples * kSamples; ++s) {
                const float x = (px + (s % kSamples + 0.5f) / kSamples) / size;
                const float y = (py + (s / kSamples + 0.5f) / kSamples) / size;
                const bool inTile = RoundedBox(x, y, 0.5f, 0.5f, 0.47f, 0.47f, 0.2f) <= 0.0f;
                const Rgba c = inTile ? Scene(x, y) : Rgba{0, 0, 0, 0};
                // Premultiplied, so transparent samples do not darken the edge.
                sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
            }
            const float a = sum.a / (kSamples * kSamples);
            const float inv = sum.a > 0 ? 1.0f / sum.a : 0.0f;
            const std::array<float, 4> out{sum.r * inv, sum.g * inv, sum.b * inv, a};
            // FrameImage rows run bottom first.
            uint8_t* pixel = &image.rgba[((size - 1 - py) * size + px) * 4];
            for (int k = 0; k < 4; ++k)
                pixel[k] = static_cast<uint8_t>(std::lround(std::clamp(out[k], 0.0f, 1.0f) * 255));
        }
    }
    return image;
}

}  // namespace content
