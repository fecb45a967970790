#pragma once
#include "content/cars/car_shape.hpp"
#include "engine/render/mesh.hpp"

namespace content {

// A wheel centred on the origin with its axle along x, the same on both
// faces so one mesh serves the left and the right side.
engine::MeshData BuildWheel(float radius_m, float width_m, const CarDetail& detail,
                            const engine::Color& rim);

}  // namespace content
