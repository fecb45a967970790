#pragma once
// The traffic in play nearest a point of the road, for the looks that follow a
// few cars (their glints, their spray).
#include <cstddef>
#include <vector>

namespace game {

class TrafficCar;
class TrafficPooling;

// Cars from `behind_m` behind `z` to `ahead_m` ahead of it, nearest first, at
// most `count`. `out` is refilled, keeping its storage from frame to frame.
void NearestTraffic(const TrafficPooling& traffic, double z, double behind_m, double ahead_m,
                    size_t count, std::vector<const TrafficCar*>& out);

}  // namespace game
