/*
 * Draws the interface icons as signed distance functions: each takes a point in a square of
 * roughly -1 to 1 with y up and returns a value that is negative inside the shape and positive
 * outside. Shapes grow by combining primitives in order, so a part added after a cut fills the
 * hole again, while one added before it is cut too. The functions reach the engine through the
 * table kAll, whose positions the Icon constants in the header refer to by index. A constant
 * initialised at program start registers the whole table.
 */
#include "content/icon/icons.hpp"

#include <cmath>

#include "engine/ui/sdf_shapes.hpp"

namespace content {
namespace {

using engine::Vec2;
using namespace engine::sdf;

// The outer radius 0.92 is also written into Pile, which scales this coin to other sizes, so the
// two must change together.
float CoinShape(Vec2 p) {
    float d = Circle(p, {0, 0}, 0.92f);
    d = Cut(d, Ring(p, {0, 0}, 0.72f, 0.055f));
    return Cut(d, Star(p, {0, -0.03f}, 0.46f, 0.2f, 0.03f));
}
float StarShape(Vec2 p) {
    return Star(p, {0, -0.06f}, 0.98f, 0.42f, 0.08f);
}
float FlameShape(Vec2 p) {
    // Dividing the point by s scales the shape, and multiplying the result by s turns the distance
    // back into the caller's units, so both flames can be combined.
    auto flame = [](Vec2 q, float s) {
        const Vec2 r = q / s;
        const float body = Circle(r, {0, -0.35f}, 0.55f);
        const float tip = Polygon(r, {{-0.5f, -0.2f}, {0.08f, 1.0f}, {0.52f, -0.2f}});
        return SmoothUnion(body, tip, 0.25f) * s;
    };
    const float outer = flame(p, 0.95f);
    const float inner = flame(p - Vec2{0.0f, -0.36f}, 0.45f);
    // Adding 0.02 to a distance moves its zero line inwards, which makes the hole slightly smaller
    // than the inner flame and the wall thicker.
    return Cut(outer, inner + 0.02f);
}
float BrakeShape(Vec2 p) {
    float d = Ring(p, {0, 0}, 0.52f, 0.1f);
    // The second term is negative where |x| exceeds 0.55, so the ring survives as an arc on the
    // left and one on the right: at x = 0.84 it is -0.29, at x = 0 it is 0.55.
    const float arcs = Both(Ring(p, {0, 0}, 0.84f, 0.085f), 0.55f - std::fabs(p.x));
    d = Union(d, arcs);
    d = Union(d, Stroke(p, {0, 0.28f}, {0, 0.0f}, 0.085f));
    return Union(d, Circle(p, {0, -0.22f}, 0.09f));
}
float ArrowLeftShape(Vec2 p) {
    return Polygon(p, {{-0.72f, 0.0f}, {0.52f, 0.78f}, {0.52f, -0.78f}}, 0.12f);
}
float ArrowRightShape(Vec2 p) {
    // Samples the left arrow at the mirrored point, so a change to that arrow shows in both.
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
    // The lens must follow the wider cut: the disc of 0.25 inside the hole of 0.4 leaves a clear
    // ring 0.15 wide.
    d = Union(d, Circle(p, {0, -0.1f}, 0.25f));
    return Cut(d, Circle(p, {0.62f, 0.26f}, 0.08f));
}
float LockShape(Vec2 p) {
    // Keeps the half of the ring above y = 0.28 and continues it downwards with two strokes at the
    // same radius and thickness. They end at y = 0, below the body's top edge at -0.4 + 0.52 =
    // 0.12, so no gap shows.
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
    // Finds the direction of the closest of eight teeth, then turns the point back by that angle,
    // so one box on the positive x axis serves for all of them. A point at 100 degrees gives 100 /
    // 45 = 2.2, rounds to 2, and is turned back by 90 to lie at 10 degrees.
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
        // Cuts the wheel arch before adding the smaller wheel, leaving a gap of 0.09; the other
        // way round the cut would remove the wheel.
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
    // This slot parts the lid from the box, and the two upright ones below leave a ribbon 0.33
    // wide between them.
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
    // Negative in a wedge opening right from o. On the axis, x = 0.38 gives -0.55 and keeps the
    // arc, while x = -0.62 gives 0.55 and drops the ring's left side.
    const float cone = std::fabs(p.y) - (p.x - o.x) * 1.1f;
    d = Union(d, Both(Ring(p, o, 0.5f, 0.075f), cone));
    return Union(d, Both(Ring(p, o, 0.82f, 0.075f), cone));
}

// A phone rolled to the right between two arcs of motion: steer by tilting.
float TiltShape(Vec2 p) {
    const float c = std::cos(0.42f), s = std::sin(0.42f);
    // Turning the sample point anticlockwise by 0.42 radians makes the phone lean clockwise; the
    // added 0.1 slides it down along its own length.
    const Vec2 q{c * p.x - s * p.y, s * p.x + c * p.y + 0.1f};
    // The absolute value turns the filled box into its outline, 0.075 to either side of the edge.
    float d = std::fabs(Box(q, {0, 0}, {0.3f, 0.52f}, 0.1f)) - 0.075f;
    d = Union(d, Stroke(q, {-0.08f, 0.34f}, {0.08f, 0.34f}, 0.05f));
    const float ring = Ring(p, {0, 0}, 0.94f, 0.07f);
    // Keeps the ring where x > 0.25 and y > 0.3, at the upper right; the next line keeps the
    // opposite piece at the lower left.
    d = Union(d, Both(ring, Both(0.25f - p.x, 0.3f - p.y)));
    return Union(d, Both(ring, Both(p.x + 0.25f, p.y + 0.3f)));
}

// A cup with two handles on a stem and a foot.
float TrophyShape(Vec2 p) {
    float d = Polygon(
        p, {{-0.56f, 0.8f}, {0.56f, 0.8f}, {0.46f, 0.22f}, {0.0f, -0.16f}, {-0.46f, 0.22f}}, 0.06f);
    for (const float side : {-1.0f, 1.0f}) {
        // Multiplying by side lets one test keep the outer half of either handle, where |x| is
        // above 0.5.
        d = Union(d, Both(Ring(p, {side * 0.5f, 0.5f}, 0.27f, 0.075f), 0.5f - side * p.x));
    }
    d = Union(d, Box(p, {0, -0.34f}, {0.09f, 0.24f}));
    return Union(d, Box(p, {0, -0.7f}, {0.44f, 0.13f}, 0.05f));
}

// A bulb horn: the rubber bulb, the tube and the flared bell, facing right.
float HornShape(Vec2 p) {
    float d = Circle(p, {-0.66f, 0.0f}, 0.28f);
    d = Union(d, Box(p, {-0.22f, 0.0f}, {0.3f, 0.1f}, 0.03f));
    d = Union(
        d, Polygon(p, {{0.02f, 0.12f}, {0.78f, 0.58f}, {0.78f, -0.58f}, {0.02f, -0.12f}}, 0.04f));
    return Union(d, Box(p, {0.82f, 0.0f}, {0.1f, 0.64f}, 0.05f));
}

// Coin piles seen from the front, back coins first. Each coin in front cuts a
// clear gap round itself out of those behind, so the pile reads as separate
// coins in one flat colour.
struct PileCoin {
    Vec2 centre;
    float radius;
};
template <size_t N>
float Pile(Vec2 p, const PileCoin (&coins)[N]) {
    constexpr float kGap = 0.07f;
    // Stands for an empty drawing: farther away than any coin, so the first union yields the first
    // coin alone.
    float d = 1e9f;
    for (const PileCoin& c : coins) {
        // Maps this coin's rim to CoinShape's 0.92 and scales the distance back. With radius 0.56,
        // a point 0.66 from the centre maps to about 1.084, 0.164 outside the rim, which returns
        // as 0.1.
        const float face = CoinShape((p - c.centre) / c.radius * 0.92f) * c.radius / 0.92f;
        d = Union(Cut(d, Circle(p, c.centre, c.radius + kGap)), face);
    }
    return d;
}
float CoinPile2Shape(Vec2 p) {
    static constexpr PileCoin kCoins[] = {{{0.3f, 0.22f}, 0.56f}, {{-0.28f, -0.3f}, 0.56f}};
    return Pile(p, kCoins);
}
float CoinPile3Shape(Vec2 p) {
    // Array order is depth, later coins lying in front. The lower two are 0.9 apart and do not
    // touch, yet the second clears a circle of 0.44 + 0.07 = 0.51 and so trims 0.05 off the first.
    static constexpr PileCoin kCoins[] = {
        {{-0.45f, -0.4f}, 0.44f}, {{0.45f, -0.4f}, 0.44f}, {{0.0f, 0.3f}, 0.48f}};
    return Pile(p, kCoins);
}
float CoinPile4Shape(Vec2 p) {
    static constexpr PileCoin kCoins[] = {{{-0.6f, -0.52f}, 0.34f},
                                          {{0.6f, -0.52f}, 0.34f},
                                          {{0.0f, -0.52f}, 0.34f},
                                          {{0.0f, 0.22f}, 0.44f}};
    return Pile(p, kCoins);
}
float CoinPile5Shape(Vec2 p) {
    static constexpr PileCoin kCoins[] = {{{-0.6f, -0.56f}, 0.32f}, {{0.6f, -0.56f}, 0.32f},
                                          {{0.0f, -0.56f}, 0.32f},  {{-0.3f, 0.04f}, 0.32f},
                                          {{0.3f, 0.04f}, 0.32f},   {{0.0f, 0.6f}, 0.3f}};
    return Pile(p, kCoins);
}

}  // namespace

namespace icon_shapes {

// The order is fixed by the header, where Coin is kAll[0] and Horn kAll[23]. An entry inserted
// midway would shift the icons after it onto the wrong constants; a new one also needs kCount, a
// constant and a place in All.
const engine::IconShape kAll[kCount] = {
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
    {"coin pile 2", CoinPile2Shape},
    {"coin pile 3", CoinPile3Shape},
    {"coin pile 4", CoinPile4Shape},
    {"coin pile 5", CoinPile5Shape},
    {"trophy", TrophyShape},
    {"horn", HornShape},
};

}  // namespace icon_shapes

std::span<const Icon> Icon::All() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const Icon all[] = {Coin,      Star,      NitroFlame, Brake,     ArrowLeft, ArrowRight,
                               Pause,     Camera,    Lock,       Gear,      Car,       Cart,
                               Gift,      Play,      Close,      Check,     Volume,    Tilt,
                               CoinPile2, CoinPile3, CoinPile4,  CoinPile5, Trophy,    Horn};
    return all;
}

namespace {

// Registered as the program starts, before any interface makes the atlas.
[[maybe_unused]] const bool kRegistered = [] {
    // This array ends with the call, while the table entries it points to last as long as the
    // program.
    const engine::IconShape* shapes[icon_shapes::kCount];
    for (int i = 0; i < icon_shapes::kCount; ++i) shapes[i] = &icon_shapes::kAll[i];
    return engine::ui::RegisterIcons(shapes);
}();

}  // namespace
}  // namespace content
