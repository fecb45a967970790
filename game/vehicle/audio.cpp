/*
 * Drives the shared engine sound's pitch from the car's revs while the run lasts and the camera is
 * near. Update returns early once the run is over, or while the camera is out of range; past those
 * checks it sets the pitch and asks AudioManager for the exhaust sound.
 */
#include "game/vehicle/audio.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "game/base/run_status.hpp"
#include "game/util/audio_manager.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

void Audio::Update() {
    AudioManager& audio = *AudioManager::Instance;
    if (run && run->gameOver) {
        audio.engineSource->clip = nullptr;
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    // With no main camera the distance is zero, which counts as in range.
    const engine::DVec3 toCamera =
        camera ? camera->transform().position() - transform().position() : engine::DVec3(0.0);
    const double d2 = glm::dot(toCamera, toCamera);
    const double r2 = static_cast<double>(maxRolloffDistance) * maxRolloffDistance;
    if (m_StartedSound && d2 > r2) {
        for (engine::AudioSource* s : gameObject().GetComponents<engine::AudioSource>()) {
            engine::Destroy(*s);
        }
        m_StartedSound = false;
    }
    if (!m_StartedSound) {
        if (d2 >= r2) return;
        // Fetched on each start, before m_StartedSound is set, so the Revs call below relies on
        // this line having run.
        m_CarController = GetComponent<PlayerController>();
        m_StartedSound = true;
    }
    const float revs = m_CarController->Revs();
    // With the default factors, revs of 0.5 give 3.5, and times 0.25 a pitch of 0.875.
    audio.engineSource->pitch =
        highPitchMultiplier * pitchMultiplier *
        std::min(lowPitchMax, (1.0f - revs) * lowPitchMin + revs * lowPitchMax);
    audio.PlayEngineSound("Exhaust");
}

}  // namespace game
