#include "content/scenery/scenery_kit.hpp"

#include <algorithm>
#include <cmath>

#include "content/mesh/mesh_builder.hpp"
#include "content/mesh/palette.hpp"
#include "content/road/road_layout.hpp"
#include "content/scenery/tunnel_kit.hpp"

namespace content {
namespace {

using engine::Color;

constexpr Color kMetal = Hex(0x8E979F);
constexpr Color kLampGlow = Hex(0xFFF1C4);
constexpr Color kSignBlue = Hex(0x1F5FAF);
constexpr Color kSignGreen = Hex(0x1E7A4A);
constexpr Color kSignWhite = Hex(0xF4F6F7);
constexpr Color kBark = Hex(0x6B4A32);
constexpr Color kPine = Hex(0x2F6E3B);
constexpr Color kPineLight = Hex(0x3E8A47);
constexpr Color kLeaf = Hex(0x5DA43A);
constexpr Color kBush = Hex(0x4E9236);
constexpr Color kRock = Hex(0x8A8175);
constexpr Color kRockDark = Hex(0x6F675D);
constexpr Color kCactus = Hex(0x4F7F3A);
constexpr Color kSnow = Hex(0xF2F6FA);
constexpr Color kSnowShade = Hex(0xD8E2EC);
constexpr Color kPalmBark = Hex(0x8A6A48);
constexpr Color kPalmLeaf = Hex(0x3F8A3A);

// Detail by quality: segments of round things.
int Segments(int quality, int high) {
    return std::max(4, high - 2 * (2 - quality));
}

// Lamp on the central barrier, its arm reaching over the lanes.
engine::MeshData LampPost(int quality) {
    MeshBuilder b;
    const float h = 10.0f;
    const float glowY = kLampPostLight.y;
    b.Frustum({0.0f, 0.0f, 0.0f}, engine::kUp, 0.12f, 0.08f, h, Segments(quality, 6), kMetal, false,
              true);
    b.Box({1.4f, h - 0.1f, 0.0f}, {2.8f, 0.12f, 0.12f}, kMetal);
    b.Box({2.9f, h - 0.22f, 0.0f}, {0.9f, 0.16f, 0.32f}, kMetal, MeshBuilder::kBottom);
    b.Quad({2.5f, glowY, -0.14f}, {3.3f, glowY, -0.14f}, {3.3f, glowY, 0.14f}, {2.5f, glowY, 0.14f},
           kLampGlow);
    return b.Take();
}

// White roadside marker post with a reflector, seen every few seconds.
engine::MeshData MarkerPost() {
    MeshBuilder b;
    b.Box({0.0f, 0.55f, 0.0f}, {0.1f, 1.1f, 0.12f}, kSignWhite, MeshBuilder::kBottom);
    // The dark band is 4 mm wider and deeper than the post, so it stands 2 mm proud on each side
    // instead of sharing its faces.
    b.Box({0.0f, 0.9f, 0.0f}, {0.104f, 0.16f, 0.124f}, tone::kTrim, MeshBuilder::kBottom);
    // Spans x = -0.057 to -0.047: half sunk in the band, half standing out towards -x.
    b.Box({-0.052f, 0.9f, 0.0f}, {0.01f, 0.08f, 0.06f}, tone::kIndicator);
    return b.Take();
}

engine::MeshData Bush(int quality) {
    MeshBuilder b;
    // Centre height 0.45 less the radius 0.7 puts the lowest point at -0.25, so the bush is rooted
    // in the ground rather than resting on one point.
    b.Ellipsoid({0.0f, 0.45f, 0.0f}, {1.1f, 0.7f, 1.0f}, 3, Segments(quality, 6), kBush);
    return b.Take();
}

// Direction sign on two legs, board facing oncoming drivers (-z).
engine::MeshData SignBoard() {
    MeshBuilder b;
    for (float x : {-1.1f, 1.1f}) {
        b.Box({x, 1.5f, 0.05f}, {0.1f, 3.0f, 0.1f}, kMetal, MeshBuilder::kBottom);
    }
    b.Box({0.0f, 3.0f, 0.0f}, {3.2f, 1.8f, 0.06f}, kSignBlue);
    // A point on the +z side of the board; every marking faces away from it, towards -z, whatever
    // its corner order.
    const Vec3 behind(0.0f, 3.0f, 1.0f);
    // The board's front is at z = -0.03, so markings at -0.035 clear it by 5 mm. Thicken the board
    // and they must move with it.
    auto stripe = [&](float x0, float x1, float y0, float y1) {
        b.QuadAway({x0, y0, -0.035f}, {x1, y0, -0.035f}, {x1, y1, -0.035f}, {x0, y1, -0.035f},
                   behind, kSignWhite);
    };
    stripe(-1.4f, 0.9f, 3.45f, 3.6f);
    stripe(-1.4f, 0.4f, 3.1f, 3.25f);
    stripe(-1.4f, 0.7f, 2.6f, 2.75f);
    b.TriangleAway({1.0f, 2.5f, -0.035f}, {1.45f, 2.9f, -0.035f}, {1.0f, 3.3f, -0.035f}, behind,
                   kSignWhite);
    return b.Take();
}

// Overhead sign gantry spanning the whole road, its legs on both verges.
engine::MeshData Gantry() {
    MeshBuilder b;
    // Leg centres at 10.4 from the middle. With legs 0.35 wide their inner faces are at 10.225,
    // just clear of the central barrier's foot, which ends at 10.1.
    const float half = road::kBarrierInnerX_m + 0.9f;
    const float y = 6.8f;
    for (float x : {-half, half}) {
        b.Box({x, y * 0.5f, 0.0f}, {0.35f, y, 0.35f}, kMetal, MeshBuilder::kBottom);
    }
    // The extra 0.35 is one leg width, taking the beam out to the outer faces of both legs.
    b.Box({0.0f, y, 0.0f}, {2.0f * half + 0.35f, 0.5f, 0.5f}, kMetal);
    const Vec3 behind(0.0f, y, 1.0f);
    for (float x : {-3.6f, 3.6f}) {
        // Panels hang from y = 5.4 to 7.8, so 5.4 m is the clearance over the road. Their front is
        // at z = -0.4, with the markings 1 cm ahead of it.
        b.Box({x, y - 0.2f, -0.35f}, {5.6f, 2.4f, 0.1f}, kSignGreen);
        for (int line = 0; line < 2; ++line) {
            const float ly = y + 0.45f - 0.6f * line;
            // Measured left from the panel centre, while the right end is w - 1 from it: the first
            // bar runs from x - 2.2 to x + 1.2, the second from x - 1.5 to x + 0.5.
            const float w = line == 0 ? 2.2f : 1.5f;
            b.QuadAway({x - w, ly - 0.1f, -0.41f}, {x + w - 1.0f, ly - 0.1f, -0.41f},
                       {x + w - 1.0f, ly + 0.1f, -0.41f}, {x - w, ly + 0.1f, -0.41f}, behind,
                       kSignWhite);
        }
        b.TriangleAway({x + 1.9f, y - 0.95f, -0.41f}, {x + 2.4f, y - 0.95f, -0.41f},
                       {x + 2.15f, y - 0.45f, -0.41f}, behind, kSignWhite);
    }
    return b.Take();
}

engine::MeshData Conifer(int quality) {
    MeshBuilder b;
    const int seg = Segments(quality, 6);
    // The trunk ends at 1.2, inside the cone that starts at 1.0, so its missing top stays hidden.
    b.Box({0.0f, 0.6f, 0.0f}, {0.3f, 1.2f, 0.3f}, kBark, MeshBuilder::kBottom | MeshBuilder::kTop);
    // Only the lowest cone's underside can be seen from the road.
    b.Frustum({0.0f, 1.0f, 0.0f}, engine::kUp, 2.2f, 0.0f, 4.2f, seg, kPine, true, false);
    // Starts at 3.6, below the first cone's tip at 5.2. The lower cone is only about 0.84 in
    // radius there, so the upper skirt of 1.6 overhangs it.
    b.Frustum({0.0f, 3.6f, 0.0f}, engine::kUp, 1.6f, 0.0f, 4.0f, seg, kPineLight, false, false);
    return b.Take();
}

engine::MeshData BroadTree(int quality) {
    MeshBuilder b;
    // The crown's lowest point is 4.0 - 2.3 = 1.7, so the open trunk top at 2.4 is inside the
    // leaves.
    b.Box({0.0f, 1.2f, 0.0f}, {0.4f, 2.4f, 0.4f}, kBark, MeshBuilder::kBottom | MeshBuilder::kTop);
    b.Ellipsoid({0.0f, 4.0f, 0.0f}, {2.6f, 2.3f, 2.6f}, 3, Segments(quality, 5), kLeaf);
    return b.Take();
}

// A rounded hill, 1 m across before scaling, with its facets nudged by a
// fixed pattern so it reads as land rather than a dome. Bands colour it from
// the foot up; `height` is its height before scaling.
engine::MeshData Mound(int quality, const std::array<Color, 3>& bands, float height,
                       float wobbleAmount) {
    MeshBuilder raw;
    const int seg = Segments(quality, 9);
    const int rings = 3;
    auto point = [&](int ring, int s) {
        const float lat = 1.5707963f * static_cast<float>(ring) / rings;
        const float lon = 6.2831853f * static_cast<float>(s % seg) / seg;
        const float wobble =
            ring == 0 || ring == rings ? 0.0f : wobbleAmount * std::sin(3.0f * lon + ring);
        const float r = 0.5f * std::cos(lat) * (1.0f + wobble);
        return Vec3(r * std::cos(lon), height * std::sin(lat) - 0.02f, r * std::sin(lon));
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int s = 0; s < seg; ++s) {
            raw.QuadAway(point(ring, s), point(ring, s + 1), point(ring + 1, s + 1),
                         point(ring + 1, s), Vec3(0.0f, -0.2f, 0.0f),
                         bands[static_cast<size_t>(ring)]);
        }
    }
    return raw.Take();
}

engine::MeshData Hill(int quality) {
    return Mound(quality, {Hex(0x4F8F3A), Hex(0x5E9F42), Hex(0x6DAF4A)}, 0.32f, 0.08f);
}

// Sand piled by the wind: low and wide, lit sand on top.
engine::MeshData Dune(int quality) {
    return Mound(quality, {Hex(0xC99E5E), Hex(0xD8B074), Hex(0xE6C48A)}, 0.22f, 0.15f);
}

// A steep rocky outcrop: cliffs on the coast, mesas in the desert.
engine::MeshData Crag(int quality) {
    return Mound(quality, {Hex(0x7E7266), Hex(0x948676), Hex(0xA89A86)}, 0.55f, 0.22f);
}

// A snow-capped peak far off, 1 m across its foot before scaling.
engine::MeshData Mountain(int quality) {
    MeshBuilder b;
    const int seg = Segments(quality, 8);
    b.Frustum({0.0f, -0.02f, 0.0f}, engine::kUp, 0.5f, 0.2f, 0.42f, seg, Hex(0x707A86), false,
              false);
    b.Frustum({0.0f, 0.4f, 0.0f}, engine::kUp, 0.21f, 0.0f, 0.3f, seg, kSnow, false, false);
    return b.Take();
}

engine::MeshData Rock(int quality) {
    MeshBuilder b;
    b.Ellipsoid({0.0f, 0.25f, 0.0f}, {1.0f, 0.7f, 0.8f}, 2, Segments(quality, 5), kRock);
    b.Ellipsoid({0.7f, 0.1f, 0.4f}, {0.5f, 0.4f, 0.45f}, 2, 4, kRockDark);
    return b.Take();
}

// A saguaro: a trunk and two arms turned up.
engine::MeshData Cactus(int quality) {
    MeshBuilder b;
    const int seg = Segments(quality, 6);
    b.Frustum({0.0f, 0.0f, 0.0f}, engine::kUp, 0.28f, 0.22f, 3.6f, seg, kCactus, false, true);
    for (float side : {-1.0f, 1.0f}) {
        const float y = side < 0.0f ? 1.4f : 1.9f;
        b.Box({side * 0.5f, y, 0.0f}, {0.7f, 0.3f, 0.3f}, kCactus);
        b.Frustum({side * 0.75f, y, 0.0f}, engine::kUp, 0.17f, 0.14f, 1.2f, seg, kCactus, false,
                  true);
    }
    return b.Take();
}

engine::MeshData SnowBank(int quality) {
    MeshBuilder b;
    b.Ellipsoid({0.0f, 0.1f, 0.0f}, {1.8f, 0.55f, 2.6f}, 2, Segments(quality, 6), kSnowShade);
    return b.Take();
}

// A palm: a leaning trunk and a crown of drooping fronds.
engine::MeshData Palm(int quality) {
    MeshBuilder b;
    const int seg = Segments(quality, 5);
    const Vec3 top(0.6f, 6.5f, 0.0f);
    b.Frustum({0.0f, 0.0f, 0.0f}, glm::normalize(top), 0.22f, 0.14f, glm::length(top), seg,
              kPalmBark, false, true);
    const int fronds = quality == 0 ? 5 : 7;
    for (int i = 0; i < fronds; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(fronds);
        const Vec3 out(std::cos(a), 0.0f, std::sin(a));
        const Vec3 side(-out.z, 0.0f, out.x);
        const Vec3 tip = top + out * 3.2f + Vec3(0.0f, -1.6f, 0.0f);
        const Vec3 mid = top + out * 1.6f + Vec3(0.0f, 0.3f, 0.0f);
        // Both faces, so a frond seen from below is not missing.
        for (float s : {1.0f, -1.0f}) {
            b.Triangle(top, mid + side * (0.6f * s), tip, kPalmLeaf);
            b.Triangle(top, tip, mid + side * (0.6f * s), kPalmLeaf);
        }
    }
    return b.Take();
}

// A pine in snow: white on the upper side of each tier.
engine::MeshData SnowPine(int quality) {
    MeshBuilder b;
    const int seg = Segments(quality, 6);
    b.Box({0.0f, 0.6f, 0.0f}, {0.3f, 1.2f, 0.3f}, kBark, MeshBuilder::kBottom | MeshBuilder::kTop);
    b.Frustum({0.0f, 1.0f, 0.0f}, engine::kUp, 2.2f, 0.0f, 4.2f, seg, kPine, true, false);
    b.Frustum({0.0f, 3.0f, 0.0f}, engine::kUp, 1.5f, 0.0f, 2.4f, seg, kSnow, false, false);
    b.Frustum({0.0f, 4.6f, 0.0f}, engine::kUp, 1.2f, 0.0f, 3.0f, seg, kPine, false, false);
    b.Frustum({0.0f, 6.2f, 0.0f}, engine::kUp, 0.6f, 0.0f, 1.4f, seg, kSnow, false, false);
    return b.Take();
}

// A building block: walls in horizontal bands so windows read without a
// texture, every other band glass.
struct Block {
    Vec3 size;
    int bands;
    Color wall, window, roof;
};

const Block kHouseBlock{{9.0f, 6.0f, 7.0f}, 2, Hex(0xEDE3D1), Hex(0x5B7290), Hex(0xB5533C)};
const Block kTowerBlock{{16.0f, 42.0f, 16.0f}, 4, Hex(0xD9DEE4), Hex(0x4C6A8C), Hex(0x9AA3AD)};
const Block kSkyscraperBlock{{20.0f, 90.0f, 20.0f}, 9, Hex(0x56697C), Hex(0x9FC3DE), Hex(0x3E4A56)};
const Block kWarehouseBlock{{34.0f, 9.0f, 20.0f}, 1, Hex(0xC6CBD0), Hex(0x8E9AA6), Hex(0x7F8C97)};

std::array<Vec3, 4> Corners(const Block& block) {
    const Vec3 h = block.size * 0.5f;
    return {Vec3(-h.x, 0, -h.z), Vec3(h.x, 0, -h.z), Vec3(h.x, 0, h.z), Vec3(-h.x, 0, h.z)};
}

float BandHeight(const Block& block) {
    return block.size.y / static_cast<float>(2 * block.bands + 1);
}

void BandedBlock(MeshBuilder& b, const Block& block) {
    const Vec3 inside(0.0f, block.size.y * 0.5f, 0.0f);
    const float step = BandHeight(block);
    const std::array<Vec3, 4> corners = Corners(block);
    for (int side = 0; side < 4; ++side) {
        const Vec3 a = corners[side];
        const Vec3 c = corners[(side + 1) % 4];
        for (int band = 0; band < 2 * block.bands + 1; ++band) {
            const float y0 = step * band;
            const float y1 = step * (band + 1);
            b.QuadAway(a + Vec3(0, y0, 0), c + Vec3(0, y0, 0), c + Vec3(0, y1, 0),
                       a + Vec3(0, y1, 0), inside, band % 2 == 1 ? block.window : block.wall);
        }
    }
    const Vec3 h = block.size * 0.5f;
    b.QuadAway({-h.x, block.size.y, -h.z}, {h.x, block.size.y, -h.z}, {h.x, block.size.y, h.z},
               {-h.x, block.size.y, h.z}, inside, block.roof);
}

// Rooms with the light on after dark: a fixed pattern picks a little over
// half the panes, so every copy of a building keeps the same ones lit, and
// gives each its own lamp's shade.
constexpr float kPaneSpacing_m = 3.0f;
constexpr Color kRoomLights[] = {Hex(0xFFF3D6), Hex(0xFFE6B0), Hex(0xF4F0E6), Hex(0xFFDCA0)};

uint32_t PaneHash(int side, int band, int cell) {
    uint32_t h = static_cast<uint32_t>(side) * 73856093u ^ static_cast<uint32_t>(band) * 19349663u ^
                 static_cast<uint32_t>(cell) * 83492791u;
    h *= 2654435761u;
    return h >> 8;
}

// The lit panes stand a hand's width off the glass, so they never fight it
// for depth, and are drawn in their own material that follows the time of day.
engine::MeshData LitPanes(const Block& block) {
    MeshBuilder b;
    const Vec3 inside(0.0f, block.size.y * 0.5f, 0.0f);
    const float step = BandHeight(block);
    const std::array<Vec3, 4> corners = Corners(block);
    for (int side = 0; side < 4; ++side) {
        const Vec3 a = corners[side];
        const Vec3 along = corners[(side + 1) % 4] - a;
        const Vec3 out = glm::normalize(a + along * 0.5f) * 0.06f;
        const int cells =
            std::max(1, static_cast<int>(std::lround(glm::length(along) / kPaneSpacing_m)));
        for (int band = 1; band < 2 * block.bands + 1; band += 2) {
            const float y0 = step * (static_cast<float>(band) + 0.15f);
            const float y1 = step * (static_cast<float>(band) + 0.85f);
            for (int cell = 0; cell < cells; ++cell) {
                const uint32_t h = PaneHash(side, band, cell);
                if (h % 100 >= 55) continue;
                const float t0 = (static_cast<float>(cell) + 0.12f) / static_cast<float>(cells);
                const float t1 = (static_cast<float>(cell) + 0.88f) / static_cast<float>(cells);
                const Vec3 p0 = a + along * t0 + out;
                const Vec3 p1 = a + along * t1 + out;
                b.QuadAway(p0 + Vec3(0, y0, 0), p1 + Vec3(0, y0, 0), p1 + Vec3(0, y1, 0),
                           p0 + Vec3(0, y1, 0), inside, kRoomLights[(h >> 8) % 4]);
            }
        }
    }
    return b.Take();
}

engine::MeshData House() {
    MeshBuilder b;
    BandedBlock(b, kHouseBlock);
    // Pitched roof over the flat top.
    b.ExtrudeXY(std::array<Vec2, 3>{Vec2(-4.8f, 6.0f), Vec2(4.8f, 6.0f), Vec2(0.0f, 8.6f)}, -3.8f,
                3.8f, Hex(0xB5533C), Hex(0xD9CBB4));
    return b.Take();
}

// A glass tower of the city, taller and darker than the country's blocks.
engine::MeshData Skyscraper() {
    MeshBuilder b;
    BandedBlock(b, kSkyscraperBlock);
    b.Box({0.0f, 93.0f, 0.0f}, {6.0f, 6.0f, 6.0f}, Hex(0x3E4A56), MeshBuilder::kBottom);
    return b.Take();
}

engine::MeshData Tower() {
    MeshBuilder b;
    BandedBlock(b, kTowerBlock);
    return b.Take();
}

engine::MeshData Warehouse() {
    MeshBuilder b;
    BandedBlock(b, kWarehouseBlock);
    return b.Take();
}

// Lattice power pylon, drawn as a tapered open tower with cross arms.
engine::MeshData Pylon() {
    MeshBuilder b;
    const Color steel = Hex(0xA7AEB5);
    // Four segments give the tower four flat sides. It narrows from radius 3.0 to 0.6 and is open
    // at the foot.
    b.Frustum({0.0f, 0.0f, 0.0f}, engine::kUp, 3.0f, 0.6f, 30.0f, 4, steel, false, true);
    for (float y : {20.0f, 25.0f}) {
        // The lower arm is 14 m long and the upper 10 m. The equality test is exact because y
        // comes straight from the list, so changing 20 there means changing it here.
        b.Box({0.0f, y, 0.0f}, {y == 20.0f ? 14.0f : 10.0f, 0.5f, 0.5f}, steel);
    }
    return b.Take();
}

}  // namespace

SceneryKit BuildSceneryKit(int quality) {
    SceneryKit kit;
    auto set = [&kit](SceneryMesh m, engine::MeshData data) {
        kit.meshes[static_cast<int>(m)] = std::move(data);
    };
    set(SceneryMesh::LampPost, LampPost(quality));
    set(SceneryMesh::MarkerPost, MarkerPost());
    set(SceneryMesh::Bush, Bush(quality));
    set(SceneryMesh::SignBoard, SignBoard());
    set(SceneryMesh::Gantry, Gantry());
    set(SceneryMesh::Conifer, Conifer(quality));
    set(SceneryMesh::BroadTree, BroadTree(quality));
    set(SceneryMesh::Hill, Hill(quality));
    set(SceneryMesh::House, House());
    set(SceneryMesh::Tower, Tower());
    set(SceneryMesh::Warehouse, Warehouse());
    set(SceneryMesh::Pylon, Pylon());
    set(SceneryMesh::Rock, Rock(quality));
    set(SceneryMesh::Cactus, Cactus(quality));
    set(SceneryMesh::SnowBank, SnowBank(quality));
    set(SceneryMesh::Palm, Palm(quality));
    set(SceneryMesh::SnowPine, SnowPine(quality));
    set(SceneryMesh::Dune, Dune(quality));
    set(SceneryMesh::Crag, Crag(quality));
    set(SceneryMesh::Mountain, Mountain(quality));
    set(SceneryMesh::Skyscraper, Skyscraper());
    set(SceneryMesh::HouseWindows, LitPanes(kHouseBlock));
    set(SceneryMesh::TowerWindows, LitPanes(kTowerBlock));
    set(SceneryMesh::SkyscraperWindows, LitPanes(kSkyscraperBlock));
    set(SceneryMesh::TunnelShell, TunnelShell(quality));
    set(SceneryMesh::TunnelRidge, TunnelRidge());
    set(SceneryMesh::TunnelMouth, TunnelMouth());
    return kit;
}

}  // namespace content
