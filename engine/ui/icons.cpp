/*
 * Describes icons as signed-distance functions over a square of -1..1 with y up, and samples them
 * into texel cells. The first helpers measure primitives and the next combine distances. The Shape
 * functions pass a running distance through both, so the order of unions and cuts matters. kIcons
 * ties these functions to the Icon values, and IconDistance and IconCell look them up there.
 */
#include "engine/ui/icons.hpp"

#include <cmath>
#include <functional>
#include <initializer_list>

namespace engine {
namespace {

// Signed distances of simple shapes, negative inside.
float Circle(Vec2 p, Vec2 c, float r) {
    return glm::length(p - c) - r;
}
float Box(Vec2 p, Vec2 c, Vec2 half, float round = 0.0f) {
    const Vec2 q = glm::abs(p - c) - half + Vec2{round};
    return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - round;
}
float Stroke(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    // h is how far along the segment the nearest point lies, and clamping it rounds the ends. a
    // and b must differ, as their squared distance is the divisor.
    const float h = Mathf::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - r;
}
float Ring(Vec2 p, Vec2 c, float r, float halfWidth) {
    return std::fabs(glm::length(p - c) - r) - halfWidth;
}
// Any simple polygon, exact (winding-number sign).
float Polygon(Vec2 p, std::initializer_list<Vec2> points, float round = 0.0f) {
    const Vec2* v = points.begin();
    const size_t n = points.size();
    // d stays squared through the loop, so one square root at the end is enough.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * Mathf::Clamp01(glm::dot(w, e) / glm::dot(e, e));
        d = std::min(d, glm::dot(b, b));
        // The sign flips for each edge that a horizontal ray from p crosses, so the points may run
        // either way round. The half-open test on y counts a corner shared by two edges once.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    // Unlike in Box, rounding grows the outline here: the arrow's tip at -0.72 with round 0.12
    // reaches -0.84.
    return s * std::sqrt(d) - round;
}
float Star(Vec2 p, Vec2 c, float outer, float inner, float round = 0.0f) {
    // Ten points alternating outer and inner radius, the first at the top.
    Vec2 v[10];
    for (int i = 0; i < 10; ++i) {
        const float a = 1.5707963f + static_cast<float>(i) * 0.62831853f;
        // Polygon adds round back, so the tips still end at outer.
        const float r = (i % 2 == 0 ? outer : inner) - round;
        v[i] = c + Vec2{std::cos(a), std::sin(a)} * r;
    }
    return Polygon(p, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]}, round);
}
float Union(float a, float b) {
    return std::min(a, b);
}
float Cut(float a, float b) {
    return std::max(a, -b);
}
float Both(float a, float b) {
    return std::max(a, b);
}
// Equals Union once a and b differ by k or more. Where they are equal, h is 0.5 and the result
// drops by k / 4, which fills the seam: 0.0625 for a k of 0.25.
float SmoothUnion(float a, float b, float k) {
    const float h = Mathf::Clamp01(0.5f + 0.5f * (b - a) / k);
    return glm::mix(b, a, h) - k * h * (1.0f - h);
}

float CoinShape(Vec2 p) {
    float d = Circle(p, {0, 0}, 0.92f);
    d = Cut(d, Ring(p, {0, 0}, 0.72f, 0.055f));
    return Cut(d, Star(p, {0, -0.03f}, 0.46f, 0.2f, 0.03f));
}
float StarShape(Vec2 p) {
    return Star(p, {0, -0.06f}, 0.98f, 0.42f, 0.08f);
}
float FlameShape(Vec2 p) {
    auto flame = [](Vec2 q, float s) {
        // Dividing by s resizes the shape; multiplying the result by s turns it back into a
        // distance in the icon's units.
        const Vec2 r = q / s;
        const float body = Circle(r, {0, -0.35f}, 0.55f);
        const float tip = Polygon(r, {{-0.5f, -0.2f}, {0.08f, 1.0f}, {0.52f, -0.2f}});
        return SmoothUnion(body, tip, 0.25f) * s;
    };
    const float outer = flame(p, 0.95f);
    const float inner = flame(p - Vec2{0.0f, -0.36f}, 0.45f);
    return Cut(outer, inner + 0.02f);
}
float BrakeShape(Vec2 p) {
    float d = Ring(p, {0, 0}, 0.52f, 0.1f);
    const float arcs = Both(Ring(p, {0, 0}, 0.84f, 0.085f), 0.55f - std::fabs(p.x));
    d = Union(d, arcs);
    d = Union(d, Stroke(p, {0, 0.28f}, {0, 0.0f}, 0.085f));
    return Union(d, Circle(p, {0, -0.22f}, 0.09f));
}
float ArrowLeftShape(Vec2 p) {
    return Polygon(p, {{-0.72f, 0.0f}, {0.52f, 0.78f}, {0.52f, -0.78f}}, 0.12f);
}
float ArrowRightShape(Vec2 p) {
    return ArrowLeftShape({-p.x, p.y});
}
float PauseShape(Vec2 p) {
    return Union(Box(p, {-0.33f, 0}, {0.18f, 0.72f}, 0.08f),
                 Box(p, {0.33f, 0}, {0.18f, 0.72f}, 0.08f));
}
float CameraShape(Vec2 p) {
    float d = Box(p, {0, -0.1f}, {0.9f, 0.58f}, 0.16f);
    d = Union(d, Box(p, {-0.12f, 0.52f}, {0.34f, 0.18f}, 0.08f));
    d = Cut(d, Circle(p, {0, -0.1f}, 0.4f));
    // The lens goes in after the 0.4 hole is cut; the other way round, the cut would erase it.
    d = Union(d, Circle(p, {0, -0.1f}, 0.25f));
    return Cut(d, Circle(p, {0.62f, 0.26f}, 0.08f));
}
float LockShape(Vec2 p) {
    // The ring is kept above y 0.28 and the strokes carry its ends down to 0, below the body's top
    // edge at 0.12, so shackle and body join.
    const float shackle = Union(Both(Ring(p, {0, 0.28f}, 0.42f, 0.11f), -(p.y - 0.28f)),
                                Union(Stroke(p, {-0.42f, 0.28f}, {-0.42f, 0.0f}, 0.11f),
                                      Stroke(p, {0.42f, 0.28f}, {0.42f, 0.0f}, 0.11f)));
    float d = Union(shackle, Box(p, {0, -0.4f}, {0.68f, 0.52f}, 0.14f));
    d = Cut(d, Circle(p, {0, -0.3f}, 0.14f));
    return Cut(d, Box(p, {0, -0.52f}, {0.06f, 0.18f}));
}
float GearShape(Vec2 p) {
    const float angle = std::atan2(p.y, p.x);
    constexpr float kSector = 6.2831853f / 8.0f;
    // Turning p back by the nearest multiple of 45 degrees lets one box on the x axis stand for
    // all eight teeth: a point at 100 degrees rounds to 90 and is tested at 10.
    const float nearest = std::round(angle / kSector) * kSector;
    const float c = std::cos(-nearest), s = std::sin(-nearest);
    const Vec2 q{p.x * c - p.y * s, p.x * s + p.y * c};
    const float tooth = Box(q, {0.78f, 0}, {0.2f, 0.15f}, 0.05f);
    const float d = Union(Circle(p, {0, 0}, 0.68f), tooth);
    return Cut(d, Circle(p, {0, 0}, 0.28f));
}
float CarShape(Vec2 p) {
    float d = Box(p, {0, -0.12f}, {0.95f, 0.26f}, 0.14f);
    d = Union(d,
              Polygon(p, {{-0.56f, 0.1f}, {0.52f, 0.1f}, {0.28f, 0.56f}, {-0.3f, 0.56f}}, 0.06f));
    d = Cut(d, Polygon(p, {{-0.42f, 0.16f}, {-0.04f, 0.16f}, {-0.04f, 0.46f}, {-0.24f, 0.46f}}));
    d = Cut(d, Polygon(p, {{0.04f, 0.16f}, {0.38f, 0.16f}, {0.22f, 0.46f}, {0.04f, 0.46f}}));
    for (float x : {-0.52f, 0.52f}) {
        d = Cut(d, Circle(p, {x, -0.38f}, 0.3f));
        d = Union(d, Circle(p, {x, -0.38f}, 0.21f));
    }
    return d;
}
float CartShape(Vec2 p) {
    float d =
        Polygon(p, {{-0.58f, 0.52f}, {0.9f, 0.52f}, {0.68f, -0.12f}, {-0.42f, -0.12f}}, 0.04f);
    d = Union(d, Stroke(p, {-0.58f, 0.52f}, {-0.72f, 0.72f}, 0.08f));
    d = Union(d, Stroke(p, {-0.72f, 0.72f}, {-0.95f, 0.72f}, 0.08f));
    d = Union(d, Stroke(p, {-0.42f, -0.12f}, {-0.5f, -0.36f}, 0.07f));
    d = Union(d, Stroke(p, {-0.5f, -0.36f}, {0.72f, -0.36f}, 0.07f));
    d = Union(d, Circle(p, {-0.36f, -0.66f}, 0.15f));
    return Union(d, Circle(p, {0.58f, -0.66f}, 0.15f));
}
float GiftShape(Vec2 p) {
    float d = Box(p, {0, -0.38f}, {0.74f, 0.52f}, 0.06f);
    d = Union(d, Box(p, {0, 0.3f}, {0.88f, 0.18f}, 0.06f));
    d = Cut(d, Box(p, {0, 0.1f}, {1.0f, 0.035f}));
    d = Cut(d, Box(p, {-0.2f, -0.3f}, {0.035f, 0.7f}));
    d = Cut(d, Box(p, {0.2f, -0.3f}, {0.035f, 0.7f}));
    d = Union(d, Ring(p, {-0.3f, 0.68f}, 0.2f, 0.08f));
    return Union(d, Ring(p, {0.3f, 0.68f}, 0.2f, 0.08f));
}
float PlayShape(Vec2 p) {
    return Polygon(p, {{-0.52f, 0.8f}, {0.78f, 0.0f}, {-0.52f, -0.8f}}, 0.12f);
}
float CloseShape(Vec2 p) {
    return Union(Stroke(p, {-0.62f, -0.62f}, {0.62f, 0.62f}, 0.15f),
                 Stroke(p, {-0.62f, 0.62f}, {0.62f, -0.62f}, 0.15f));
}
float CheckShape(Vec2 p) {
    return Union(Stroke(p, {-0.7f, 0.02f}, {-0.22f, -0.48f}, 0.15f),
                 Stroke(p, {-0.22f, -0.48f}, {0.74f, 0.56f}, 0.15f));
}
float VolumeShape(Vec2 p) {
    float d = Box(p, {-0.66f, 0}, {0.22f, 0.28f}, 0.04f);
    d = Union(
        d, Polygon(p, {{-0.5f, 0.28f}, {0.02f, 0.72f}, {0.02f, -0.72f}, {-0.5f, -0.28f}}, 0.04f));
    // Sound waves: arcs in a cone to the right.
    const Vec2 o{-0.12f, 0.0f};
    // Negative inside a wedge opening to the right: 0.5 from o along x, it admits heights below
    // 0.55. It tells the side, not a true distance.
    const float cone = std::fabs(p.y) - (p.x - o.x) * 1.1f;
    d = Union(d, Both(Ring(p, o, 0.5f, 0.075f), cone));
    return Union(d, Both(Ring(p, o, 0.82f, 0.075f), cone));
}

// A phone rolled to the right between two arcs of motion: steer by tilting.
float TiltShape(Vec2 p) {
    const float c = std::cos(0.42f), s = std::sin(0.42f);
    const Vec2 q{c * p.x - s * p.y, s * p.x + c * p.y + 0.1f};
    // The absolute value turns the filled box into an outline 0.15 thick, centred on its edge.
    float d = std::fabs(Box(q, {0, 0}, {0.3f, 0.52f}, 0.1f)) - 0.075f;
    d = Union(d, Stroke(q, {-0.08f, 0.34f}, {0.08f, 0.34f}, 0.05f));
    const float ring = Ring(p, {0, 0}, 0.94f, 0.07f);
    d = Union(d, Both(ring, Both(0.25f - p.x, 0.3f - p.y)));
    return Union(d, Both(ring, Both(p.x + 0.25f, p.y + 0.3f)));
}

struct IconEntry {
    const char* name;
    float (*distance)(Vec2);
};
// Indexed by the value of Icon, so the order must follow the enum. kIconCount fixes the length: an
// extra entry fails to compile, while a missing one leaves null pointers.
constexpr IconEntry kIcons[kIconCount] = {
    {"coin", CoinShape},
    {"star", StarShape},
    {"nitro flame", FlameShape},
    {"brake", BrakeShape},
    {"arrow left", ArrowLeftShape},
    {"arrow right", ArrowRightShape},
    {"pause", PauseShape},
    {"camera", CameraShape},
    {"lock", LockShape},
    {"gear", GearShape},
    {"car", CarShape},
    {"cart", CartShape},
    {"gift", GiftShape},
    {"play", PlayShape},
    {"close", CloseShape},
    {"check", CheckShape},
    {"volume", VolumeShape},
    {"tilt", TiltShape},
};

}  // namespace

const char* IconName(Icon icon) {
    return kIcons[static_cast<int>(icon)].name;
}

namespace ui {

float IconDistance(Icon icon, Vec2 p) {
    return kIcons[static_cast<int>(icon)].distance(p);
}

SdfCell IconCell(Icon icon) {
    // One texel more than the spread leaves room for the falloff outside a shape that reaches the
    // square's edge.
    const int pad = static_cast<int>(kSdfSpread) + 1;
    SdfCell cell;
    cell.width = cell.height = kIconCellPixels + 2 * pad;
    cell.texels.resize(static_cast<size_t>(cell.width * cell.height));
    const float half = kIconCellPixels * 0.5f;
    for (int row = 0; row < cell.height; ++row) {
        for (int col = 0; col < cell.width; ++col) {
            const Vec2 texel{static_cast<float>(col) + 0.5f, static_cast<float>(row) + 0.5f};
            // Maps the texel's centre into the icon's square, flipping y because row 0 is the top.
            // The first column past the padding gives (0.5 - 32) / 32 = -0.984.
            const Vec2 p{(texel.x - pad - half) / half, -(texel.y - pad - half) / half};
            // EncodeDistance takes texels, positive inside, so the sign flips and half scales:
            // -0.25 becomes 8 texels.
            cell.texels[static_cast<size_t>(row * cell.width + col)] =
                EncodeDistance(-IconDistance(icon, p) * half);
        }
    }
    return cell;
}

}  // namespace ui
}  // namespace engine
