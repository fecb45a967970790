/*
 * Applies a heading as yaw, first in Start, then in Update after advancing it by the rate times
 * the frame time.
 */
#include "content/gallery/turntable.hpp"

#include "content/mesh/mesh_builder.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace content {

void Turntable::Start() {
    transform().SetLocalRotation(Yaw(heading_deg));
}

void Turntable::Update() {
    heading_deg += degreesPerSecond * engine::Time::deltaTime();
    transform().SetLocalRotation(Yaw(heading_deg));
}

}  // namespace content
