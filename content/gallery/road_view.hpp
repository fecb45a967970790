#pragma once
// The highway seen from behind the player car at chase-camera height: sky,
// twenty chunks with their scenery, traffic ahead and pickups in the lanes.
#include "content/places/place.hpp"
#include "content/sky/sky_materials.hpp"

namespace content {

// The road in `place`; with `next` the road ahead blends into that place
// from a few chunks in front of the car.
void BuildRoadView(DayPhase phase, int quality, Place place = Place::Countryside,
                   Place next = Place::Countryside);

}  // namespace content
