#pragma once
// What the road's surroundings look like in each place: the ground either
// side (colours and heights of the verges and the land beyond) and what
// edges the road on the right. The carriageway, its markings and the central
// barrier are the same everywhere.
#include "content/places/place.hpp"
#include "engine/core/math.hpp"

namespace content::road {

enum class RightEdge : uint8_t { GuardRail, SeaWall };

struct GroundSide {
    engine::Color nearVerge, farLand;
    float ditchY;  // where the near verge ends, 16 m out
    float farY;    // the flat land beyond, out to 160 m
};

struct RoadsideLook {
    engine::Color gravel;
    GroundSide left, right;
    RightEdge rightEdge;
};

const RoadsideLook& RoadsideOf(Place place);

}  // namespace content::road
