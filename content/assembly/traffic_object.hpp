#pragma once
// A traffic vehicle as scene objects. The root is left for the game's traffic
// components and colliders; everything visible sits under `body`, so hiding
// it (the blink after a crash) leaves the car's behaviour running.
#include <cstdint>
#include <optional>
#include <vector>

#include "content/cars/car_model.hpp"
#include "content/traffic/traffic_vehicles.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

struct TrafficObject {
    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;  // the visible vehicle: body mesh and wheels
    engine::MeshRenderer* bodyRenderer = nullptr;
    std::vector<engine::GameObject*> wheels;  // pivot on the axle, axis along x
    float wheelRadius_m = 0.0f;
    BoxShape collider;  // the solid body box in the root's space
};

// Kind is an index into TrafficKind; others build the hatchback. A paint
// (0xRRGGBB) replaces the kind's own body colour; each kind and paint is one
// shared mesh, so every copy of it draws in one instanced batch.
TrafficObject BuildTrafficVehicleObject(int kind, int quality, engine::GameObject* parent = nullptr,
                                        std::optional<uint32_t> paintRgb = std::nullopt);

}  // namespace content
