/*
 * Colours the window material by the phase of the day. Start sets the glow outright, and Update
 * notices a new phase and eases towards its glow.
 */
#include "game/world/lit_windows.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "game/world/skybox_blender.hpp"

namespace game {

void LitWindows::Start() {
    phase_ = timeOfDay ? timeOfDay->PhaseShown() : 0;
    eased_ = 1.0f;
    if (windows) windows->color = glow[static_cast<size_t>(phase_)];
}

void LitWindows::Update() {
    if (!windows || !timeOfDay) return;
    const int phase = timeOfDay->PhaseShown();
    if (phase != phase_) {
        // Starting from the colour now shown lets a change in mid-fade go on without a jump.
        from_ = windows->color;
        phase_ = phase;
        eased_ = 0.0f;
    }
    if (eased_ >= 1.0f) return;
    eased_ = fadeSeconds > 0.0f ? std::min(1.0f, eased_ + engine::Time::deltaTime() / fadeSeconds)
                                : 1.0f;
    // Smoothstep, slow at both ends: 0.25 gives about 0.16, 0.5 gives 0.5.
    const float smooth = eased_ * eased_ * (3.0f - 2.0f * eased_);
    windows->color = glm::mix(from_, glow[static_cast<size_t>(phase_)], smooth);
}

}  // namespace game
