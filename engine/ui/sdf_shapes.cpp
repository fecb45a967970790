/*
 * Distance functions for icon shapes, evaluated one point at a time without shared state. Rounding
 * shrinks a shape first and then subtracts the radius, which pushes the edge back out.
 */
#include "engine/ui/sdf_shapes.hpp"

#include <cmath>

namespace engine::sdf {

float Circle(Vec2 p, Vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float Box(Vec2 p, Vec2 centre, Vec2 half, float round) {
    const Vec2 q = glm::abs(p - centre) - half + Vec2{round};
    return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

float Stroke(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    // Position of p's projection along the segment, clamped to its ends. The division needs a and
    // b to differ.
    const float h = Mathf::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - r;
}

float Ring(Vec2 p, Vec2 centre, float radius, float halfWidth) {
    return std::fabs(glm::length(p - centre) - radius) - halfWidth;
}

float Polygon(Vec2 p, std::initializer_list<Vec2> points, float round) {
    const Vec2* v = points.begin();
    const size_t n = points.size();
    // Holds the squared distance until the end, so one square root serves every edge.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * Mathf::Clamp01(glm::dot(w, e) / glm::dot(e, e));
        d = std::min(d, glm::dot(b, b));
        // Each edge that passes p's height on one chosen side flips the sign, whether it runs up
        // or down. An odd number of flips leaves s negative, meaning inside.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d) - round;
}

float Star(Vec2 p, Vec2 centre, float outer, float inner, float round) {
    // Ten points alternating outer and inner radius, the first at the top.
    Vec2 v[10];
    for (int i = 0; i < 10; ++i) {
        const float a = 1.5707963f + static_cast<float>(i) * 0.62831853f;
        // Pulled in by round, which Polygon adds back, so the tips still reach outer.
        const float r = (i % 2 == 0 ? outer : inner) - round;
        v[i] = centre + Vec2{std::cos(a), std::sin(a)} * r;
    }
    return Polygon(p, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]}, round);
}

float SmoothUnion(float a, float b, float k) {
    // Once a and b differ by k or more this is the plain minimum. Where they are equal the result
    // dips by k / 4: 0.05 for k = 0.2. k must not be zero.
    const float h = Mathf::Clamp01(0.5f + 0.5f * (b - a) / k);
    return glm::mix(b, a, h) - k * h * (1.0f - h);
}

}  // namespace engine::sdf
