/*
 * Turns a shape record into functions of f, the fraction of the length from the tail: top line,
 * underside and half-width. Stations collects the values of f where these bend, so that straight
 * faces between neighbouring stations follow the outline. The queries only read the record and the
 * detail level, so they can be called in any order.
 */
#include "content/cars/car_profile.hpp"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr float kPi = 3.14159265358979f;

// Needs at least one point, sorted by x; beyond either end the end value holds. Two points with
// equal x cause no division by zero, since an f past the first is past the second too.
float Piecewise(const std::vector<engine::Vec2>& points, float f) {
    if (f <= points.front().x) return points.front().y;
    for (size_t i = 1; i < points.size(); ++i) {
        if (f <= points[i].x) {
            const float t = (f - points[i - 1].x) / (points[i].x - points[i - 1].x);
            return points[i - 1].y + (points[i].y - points[i - 1].y) * t;
        }
    }
    return points.back().y;
}

}  // namespace

// The record is held by reference and must outlive the profile; the detail is copied.
CarProfile::CarProfile(const CarShape& s, const CarDetail& detail) : shape(s), detail_(detail) {}

// Staying at half the glass base or less keeps the points of Top in order: a base of 0.06 gives
// 0.03.
float CarProfile::TailRound() const {
    return std::min(0.045f, shape.rearGlassBase * 0.5f);
}

float CarProfile::Top(float f) const {
    const CarShape& s = shape;
    const std::vector<engine::Vec2> line = {{0.0f, s.tailHeight_m},
                                            {TailRound(), s.deckHeight_m},
                                            {s.rearGlassBase, s.beltHeight_m},
                                            {s.windscreenBase, s.beltHeight_m},
                                            {kNoseRound, s.noseHeight_m},
                                            {1.0f, s.noseTipHeight_m}};
    return Piecewise(line, f);
}

float CarProfile::Bottom(float f) const {
    const CarShape& s = shape;
    const float tipLift =
        kTipLift_m * std::max(0.0f, 1.0f - std::min(f, 1.0f - f) / kTipLiftLength);
    float y = s.clearance_m + tipLift;
    const float z = Z(f);
    const float r = ArchRadius();
    // With the default record r is 0.355, so the arch peaks at 0.31 + 0.355 = 0.665 m above the
    // ground, ends at axle height 0.31 and ramps down to 0.16. Taking the maximum lets the higher
    // of arch and tip lift win.
    for (float axle : {s.rearAxle, s.frontAxle}) {
        const float dz = std::fabs(z - Z(axle));
        if (dz <= r) {
            y = std::max(y, s.wheelRadius_m + std::sqrt(r * r - dz * dz));
        } else if (dz < r + kArchRamp_m) {
            const float t = (dz - r) / kArchRamp_m;
            y = std::max(y, s.wheelRadius_m + (s.clearance_m - s.wheelRadius_m) * t);
        }
    }
    return y;
}

float CarProfile::HalfWidth(float f) const {
    const CarShape& s = shape;
    const float half = s.width_m * 0.5f;
    // Flattens out towards full width, so the rounding meets the flank without a kink. Halfway
    // along a 0.86 nose: 1 - 0.14 * 0.25 = 0.965.
    auto taper = [](float tip, float t) {
        const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
        return 1.0f - (1.0f - tip) * u * u;
    };
    float w = half * std::min(taper(s.tailTaper, f / kTaperLength),
                              taper(s.noseTaper, (1.0f - f) / kTaperLength));
    // The cabin must sit on flat body top, so no taper under it.
    if (f >= s.rearGlassBase && f <= s.windscreenBase) w = std::max(w, CabinHalfWidth() + 0.07f);
    return std::min(w, half);
}

std::vector<float> CarProfile::Stations() const {
    const CarShape& s = shape;
    std::vector<float> f = {0.0f,
                            TailRound(),
                            kTipLiftLength,
                            kTaperLength,
                            s.rearGlassBase,
                            s.windscreenBase,
                            1.0f - kTaperLength,
                            kNoseRound,
                            1.0f - kTipLiftLength,
                            1.0f};
    const float r = ArchRadius();
    for (float axle : {s.rearAxle, s.frontAxle}) {
        const float zc = Z(axle);
        auto add = [&](float z) { f.push_back(z / s.length_m + 0.5f); };
        add(zc - r - kArchRamp_m);
        add(zc + r + kArchRamp_m);
        // Equal angles crowd the stations towards the arch ends, where the curve is steepest.
        // archSegments must not be 0.
        for (int i = 0; i <= detail_.archSegments; ++i) {
            add(zc + r * std::cos(kPi * static_cast<float>(i) / detail_.archSegments));
        }
    }
    std::sort(f.begin(), f.end());
    // Stations closer than a centimetre would only add slivers.
    const float minGap = 0.01f / s.length_m;
    std::vector<float> out;
    for (float v : f) {
        if (v < 0.0f || v > 1.0f) continue;
        if (out.empty() || v - out.back() > minGap) out.push_back(v);
    }
    // The gap test may have dropped the nose station; moving the last one there keeps the body at
    // full length.
    if (out.back() < 1.0f) out.back() = 1.0f;
    return out;
}

}  // namespace content
