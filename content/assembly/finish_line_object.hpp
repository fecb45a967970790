#pragma once
// The finish line of the race level: a chequered band across the carriageway
// under a gantry with a chequered banner, posts beyond the shoulders.
#include "engine/core/engine.hpp"

namespace content {

struct FinishLineObject {
    engine::GameObject* root = nullptr;  // on the road surface at the line, x = 0
    engine::Vec3 gateSize{0.0f};         // the space the car drives through, centred over the line
};

FinishLineObject BuildFinishLineObject(engine::GameObject* parent = nullptr);

}  // namespace content
