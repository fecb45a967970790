/*
 * Maps a quality level to the geometry budget of a car, with one table for player cars and a
 * coarser one for traffic. Traffic looks the same at low and medium and gains segments only at
 * high.
 */
#include "content/cars/car_shape.hpp"

#include <algorithm>

namespace content {
namespace {

constexpr CarDetail kPlayerDetail[] = {
    {.archSegments = 3, .wheelSegments = 8, .wheelSidewalls = false, .smallParts = true},
    {.archSegments = 4, .wheelSegments = 10, .wheelSidewalls = true, .smallParts = true},
    {.archSegments = 6, .wheelSegments = 12, .wheelSidewalls = true, .smallParts = true},
};
// Traffic is many and mostly far away: coarser arches and wheels.
constexpr CarDetail kTrafficDetail[] = {
    {.archSegments = 2, .wheelSegments = 6, .wheelSidewalls = false, .smallParts = false},
    {.archSegments = 2, .wheelSegments = 6, .wheelSidewalls = false, .smallParts = false},
    {.archSegments = 3, .wheelSegments = 7, .wheelSidewalls = false, .smallParts = false},
};

// Keeps the index inside both three-row tables: -1 reads row 0 and 5 reads row 2.
int Level(int quality) {
    return std::clamp(quality, 0, 2);
}

}  // namespace

CarDetail PlayerCarDetail(int quality) {
    return kPlayerDetail[Level(quality)];
}
CarDetail TrafficCarDetail(int quality) {
    return kTrafficDetail[Level(quality)];
}

}  // namespace content
