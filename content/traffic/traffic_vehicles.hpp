#pragma once
// The traffic templates: everyday vehicles at realistic sizes, each in its
// own colour. Body, glass and lamps are one mesh with colours baked in, so a
// whole pool of one template draws as one instanced batch.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/cars/car_model.hpp"

namespace content {

enum class TrafficKind { Hatchback, Saloon, Suv, Van, Lorry, Bus };
inline constexpr int kTrafficKindCount = 6;

struct TrafficModel {
    std::string name;
    TrafficKind kind = TrafficKind::Hatchback;
    engine::MeshData body;
    // One wheel centred on its axle, axis along x, reused at every position.
    engine::MeshData wheel;
    float wheelRadius_m = 0.0f;
    std::vector<engine::Vec3> wheelPositions;
    BoxShape collider;  // the solid body box
    engine::Color paint{1.0f};
};

// Kinds in the order of TrafficKind; an index outside the range builds the
// hatchback. `paint` replaces the kind's own body colour (a lorry's cab).
TrafficModel BuildTrafficVehicle(int index, int quality,
                                 std::optional<engine::Color> paint = std::nullopt);

}  // namespace content
