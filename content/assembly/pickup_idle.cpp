#include "content/assembly/pickup_idle.hpp"

#include <cmath>

#include "content/mesh/mesh_builder.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace content {

void PickupIdle::Update() {
    time_s_ += engine::Time::deltaTime();
    const float t = time_s_ + phase_s;
    const float wave = std::sin(6.2831853f * motion.bobFrequency_hz * t);
    transform().SetLocalPosition(
        engine::DVec3(0.0, motion.hoverHeight_m + motion.bobAmplitude_m * wave, 0.0));
    // With no spin of its own the model's turning is left to whoever spins it.
    if (motion.spin_deg_per_s != 0.0f) transform().SetLocalRotation(Yaw(motion.spin_deg_per_s * t));
    transform().SetLocalScale(engine::Vec3(1.0f + motion.pulseScale * 0.5f * (1.0f + wave)));
}

}  // namespace content
