/*
 * Mixes the ambience layers every frame. Update turns the viewer's z into a position in chunks,
 * asks Target for the levels that suit the place, weather and speed, moves levels_ towards them by
 * a limited step and passes each layer to the audio manager. OnDisable stops the sound but keeps
 * levels_, so a later Update goes on from there.
 */
#include "game/world/ambience_mix.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "game/util/audio_manager.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {
namespace {

constexpr auto kTyres = static_cast<size_t>(content::AmbienceLayer::WetTyres);

float SpeedShare(const AmbienceTable& table, float speed_mps) {
    // A full speed of zero keeps the tyres silent instead of dividing by zero.
    return table.wetTyresFullSpeed_mps > 0.0f
               ? std::clamp(speed_mps / table.wetTyresFullSpeed_mps, 0.0f, 1.0f)
               : 0.0f;
}

}  // namespace

AmbienceLevels AmbienceMix::Target(const AmbienceTable& table, const PlaceRoute::Share& here,
                                   const WeatherLook& look, float speed_mps) {
    const AmbienceLevels& from = table.places[static_cast<size_t>(here.from)];
    const AmbienceLevels& to = table.places[static_cast<size_t>(here.to)];
    AmbienceLevels out{};
    for (size_t l = 0; l < out.size(); ++l) {
        const float place = std::lerp(from[l], to[l], here.toShare);
        // The weather hushes the place's sound and adds its own: 0.6 * 0.5 + 0.9 is 1.2, held at
        // 1.
        out[l] = std::clamp(place * look.hush + look.sounds[l], 0.0f, 1.0f);
    }
    // Replaces what the loop put in the tyres' slot, so place and weather levels set for that
    // layer have no effect.
    out[kTyres] =
        std::clamp(table.wetTyres * look.wetness * SpeedShare(table, speed_mps), 0.0f, 1.0f);
    return out;
}

float AmbienceMix::TyrePitch(const AmbienceTable& table, float speed_mps) {
    // Runs from 0.8 at a standstill to 1.2 at full speed; half speed gives 1.0.
    return 0.8f + 0.4f * SpeedShare(table, speed_mps);
}

void AmbienceMix::Update() {
    if (!viewer || chunkPitch_m <= 0.0f) return;
    const float speed = car ? car->currentSpeed : 0.0f;
    const AmbienceLevels target = Target(table, route.At(viewer->position().z / chunkPitch_m),
                                         weather ? weather->Look() : WeatherLook{}, speed);
    // With followSeconds at 1.5, a 0.03 s frame allows a change of 0.02. Without a follow time the
    // step is 1, the whole range at once.
    const float step =
        table.followSeconds > 0.0f ? engine::Time::deltaTime() / table.followSeconds : 1.0f;
    for (size_t l = 0; l < levels_.size(); ++l) {
        levels_[l] += std::clamp(target[l] - levels_[l], -step, step);
    }
    AudioManager* audio = AudioManager::Instance;
    if (!audio) return;
    for (size_t l = 0; l < levels_.size(); ++l) {
        const auto layer = static_cast<content::AmbienceLayer>(l);
        audio->PlayAmbience(content::AmbienceSound(layer), levels_[l],
                            l == kTyres ? TyrePitch(table, speed) : 1.0f);
    }
}

void AmbienceMix::OnDisable() {
    if (AudioManager::Instance) AudioManager::Instance->StopAmbience();
}

}  // namespace game
