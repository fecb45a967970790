#pragma once
// The highway seen from behind the player car at chase-camera height: sky,
// twenty chunks with their scenery, traffic ahead and pickups in the lanes.
#include "content/sky/sky_materials.hpp"

namespace content {

void BuildRoadView(DayPhase phase, int quality);

}  // namespace content
