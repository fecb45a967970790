#include "content/road/roadside.hpp"

#include <array>

#include "content/mesh/palette.hpp"

namespace content::road {
namespace {

constexpr GroundSide Land(uint32_t nearVerge, uint32_t farLand) {
    return {Hex(nearVerge), Hex(farLand), -0.45f, -0.45f};
}

// By Place. The coast's sea lies below its wall, so the land falls away to it.
constexpr std::array<RoadsideLook, kPlaceCount> kLooks = {{
    {Hex(0x8C8374), Land(0x79B04A, 0x5E9A3E), Land(0x79B04A, 0x5E9A3E), RightEdge::GuardRail},
    {Hex(0x9A907E),
     Land(0x8FAE5A, 0x6F9A48),
     {Hex(0xB9A98A), Hex(0x2C7DA0), -2.6f, -2.6f},
     RightEdge::SeaWall},
    {Hex(0xA8916C), Land(0xDDBF83, 0xCFA96A), Land(0xDDBF83, 0xCFA96A), RightEdge::GuardRail},
    {Hex(0x8E9094), Land(0xE9EEF3, 0xD9E2EA), Land(0xE9EEF3, 0xD9E2EA), RightEdge::GuardRail},
    {Hex(0x77797C), Land(0x8B8F93, 0x6C7075), Land(0x8B8F93, 0x6C7075), RightEdge::GuardRail},
}};

}  // namespace

const RoadsideLook& RoadsideOf(Place place) {
    return kLooks[static_cast<size_t>(place)];
}

}  // namespace content::road
