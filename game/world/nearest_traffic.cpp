/*
 * Filters the traffic pool down to active cars strictly inside the range, then sorts only as many
 * as will be kept.
 */
#include "game/world/nearest_traffic.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"

namespace game {

void NearestTraffic(const TrafficPooling& traffic, double z, double behind_m, double ahead_m,
                    size_t count, std::vector<const TrafficCar*>& out) {
    out.clear();
    auto offset = [z](const TrafficCar* car) { return car->transform().position().z - z; };
    for (const TrafficCar* car : traffic.pool()) {
        const double d = offset(car);
        if (car->gameObject().activeInHierarchy() && d > -behind_m && d < ahead_m) {
            out.push_back(car);
        }
    }
    // With fewer cars than `count`, this keeps the sort's middle iterator inside the vector.
    const size_t kept = std::min(out.size(), count);
    std::partial_sort(out.begin(), out.begin() + static_cast<ptrdiff_t>(kept), out.end(),
                      [&](const TrafficCar* a, const TrafficCar* b) {
                          // Distance ignores direction: a car 5 m behind comes before one 8 m
                          // ahead.
                          return std::fabs(offset(a)) < std::fabs(offset(b));
                      });
    out.resize(kept);
}

}  // namespace game
