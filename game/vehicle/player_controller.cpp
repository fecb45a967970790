/*
 * Drives the car from the published input values. FixedUpdate latches nitro, drains or refills the
 * tank and shifts gears; Update turns the nitro and brake flags into speed, statistics and
 * movement, then into sound and effects. Awake has to come first, since it picks the body and
 * works out the limits that both loops use. Once the run is over, Update only holds the car still
 * and the tank is left alone.
 */
#include "game/vehicle/player_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "game/base/run_status.hpp"
#include "game/util/audio_manager.hpp"
#include "game/vehicle/player_fx.hpp"
#include "game/vehicle/player_input.hpp"

namespace game {
namespace {

// Eases out from 0 to 1, rising fastest at the start: 0.4 gives 0.64.
float CurveFactor(float x) {
    return 1.0f - (1.0f - x) * (1.0f - x);
}
float ULerp(float from, float to, float v) {
    return (1.0f - v) * from + v * to;
}

}  // namespace

void PlayerController::Awake() {
    if (!setup.challenge() && !spawnPoints.empty()) {
        const int spawn = engine::Random::Range(0, static_cast<int>(spawnPoints.size()));
        transform().SetPosition(spawnPoints[static_cast<size_t>(spawn)]->position());
        // Keeps the jump to the spawn point from counting as distance driven.
        previousPosition = transform().position();
        if (skydome) skydome->SetPosition({0.0, 0.0, transform().position().z + 145.0});
    }
    playerInput->nosTank = &nos;
    selectedCarIndex = setup.car;
    SelectCar(selectedCarIndex);
    maxSpeed = MaxSpeedOf(selectedCarIndex) + upgrades.topSpeed_mps;
    maxNOSSpeed = maxSpeed + 10.0f;
    // Scales the designer's value in place, so a second pass would apply the upgrade twice; a gain
    // of 0.1 turns 4.5 into 4.95.
    acceleration *= 1.0f + upgrades.accelerationGain;
    steerSpeed *= 1.0f + upgrades.steerGain;
    // A burn cut of 0.2 leaves 20 points a second.
    NOSConsumption = kNosBurn_per_s * (1.0f - upgrades.nitroBurnCut);
    brakeFactor = 1.0f + upgrades.brakeGain;
    closeCallChain.rules = setup.closeCallChain;
}

// Hides every body before showing the chosen one, so one body shows at a time. The index must lie
// within playerFxes.
void PlayerController::SelectCar(int index) {
    for (PlayerFx* fx : playerFxes) fx->gameObject().SetActive(false);
    PlayerFx& selected = *playerFxes[static_cast<size_t>(index)];
    hoodPivot = selected.hoodPivot;
    selected.gameObject().SetActive(true);
}

void PlayerController::NextCar() {
    selectedCarIndex = (selectedCarIndex + 1) % static_cast<int>(playerFxes.size());
    SelectCar(selectedCarIndex);
}

void PlayerController::Update() {
    if (Wrecked()) return HoldStill();
    const float dt = engine::Time::deltaTime();
    closeCallChain.Tick(dt);
    UpdateSpeedAndStatistics(dt);
    Move(dt);
    // Braking beats nitro and drops its latch. The flags are set after the speed step, so the
    // brake starts to slow the car on the next frame.
    if (playerInput->brakeInput > 0.0f) {
        useNOS = false;
        useBrake = true;
    } else {
        useBrake = false;
    }
    UpdateEffects();
}

bool PlayerController::Wrecked() const {
    return run && run->gameOver;
}

// A car whose run is over stands where it ended: it gains no distance, score or
// overspeed, and cannot drift over a finish line behind the revive offer. Its
// speed is kept for a revive to drive on with.
void PlayerController::HoldStill() {
    useNOS = false;
    useBrake = false;
    // Follows the car while it is wrecked, so a revive does not add a shift made meanwhile to the
    // distance.
    previousPosition = transform().position();
    AudioManager& audio = *AudioManager::Instance;
    audio.brakeSource->Stop();
    audio.asphaltSkidSource->Stop();
    audio.nosSource->Stop();
    PlayerFx& fx = *playerFxes[static_cast<size_t>(selectedCarIndex)];
    fx.DisableBrakeLights();
    fx.DisableSkidmarks();
    fx.DisableAllNosParticles();
}

void PlayerController::UpdateSpeedAndStatistics(float dt) {
    if (useBrake) {
        // Sheds a share of top speed, not a fixed amount: with a top speed of 30 and no brake
        // upgrade, going from 30 to 16 takes about 0.47 s.
        currentSpeed -= maxSpeed * brakeFactor * dt;
        if (currentSpeed <= minSpeed) currentSpeed = minSpeed;
    } else if (useNOS) {
        currentSpeed = std::min(currentSpeed + nosAcceleration * dt, maxNOSSpeed);
    } else {
        // Also ends the nitro surplus: a speed above maxSpeed falls to it in the first step
        // without nitro.
        currentSpeed = std::min(currentSpeed + acceleration * dt, maxSpeed);
    }
    // At 30 m/s this earns 1.5 points a second.
    if (currentSpeed > minSpeed) score += currentSpeed * dt * 0.05f;
    if (currentSpeed > minSpeed + 10.0f) highSpeed += dt;
    const engine::DVec3 position = transform().position();
    distance += static_cast<float>(glm::length(position - previousPosition)) / 1000.0f;
    previousPosition = position;
    // Sent last, so that listeners see this frame's speed, score and distance.
    if (run) Notify(run->onCarMoved);
}

void PlayerController::Move(float dt) {
    const float steer = playerInput->horizontalInput;
    transform().Translate({steer * steerSpeed * dt, 0.0, currentSpeed * dt}, engine::Space::World);
    // Braking pitches the body by up to 2 degrees, as brakeInput reaches 2 with both buttons held.
    const float pitch = useNOS ? 0.0f : playerInput->brakeInput;
    transform().SetEulerAngles({pitch, 2.5f * steer, 1.5f * steer});
}

// Each sub-step may end the frame's effects early: the later ones then keep
// whatever state they had.
void PlayerController::UpdateEffects() {
    PlayerFx& fx = *playerFxes[static_cast<size_t>(selectedCarIndex)];
    AudioManager& audio = *AudioManager::Instance;
    const float steer = playerInput->horizontalInput;
    if (useBrake) {
        if (currentSpeed <= minSpeed) return;
        audio.PlayBrakeSound("Brake");
        fx.EnableBrakeLights();
        fx.EnableSkidmarks();
    } else {
        audio.brakeSource->Stop();
        fx.DisableBrakeLights();
    }
    if (steer != 0.0f) {
        if (currentSpeed <= minSpeed) return;
        audio.PlayAsphaltSkidSound("AsphaltSkid");
        steer > 0.0f ? fx.EnableLeftSkidmark() : fx.EnableRightSkidmark();
    } else if (!useBrake) {
        audio.asphaltSkidSource->Stop();
        fx.DisableSkidmarks();
    }
    if (useNOS) {
        audio.PlayNosSound("NitroLoop");
        seenFromAbove ? fx.EnableFlamesOnly() : fx.EnableAllNosParticles();
    } else {
        audio.nosSource->Stop();
        fx.DisableAllNosParticles();
    }
}

// Gears and revs keep updating after a wreck; only the tank stops.
void PlayerController::FixedUpdate() {
    const float fdt = engine::Time::fixedDeltaTime();
    if (!Wrecked()) BurnNitro(fdt);
    UpdateGearAndRevs(fdt);
}

// Nitro latches: one press above the floor keeps it burning after release, until the tank drops
// below the floor or the brake clears useNOS. Without upgrades a full tank lasts (100 - 5) / 25 =
// 3.8 s. The tank refills only in steps that do not burn, and never past 100.
void PlayerController::BurnNitro(float fdt) {
    bool burn = false;
    if (playerInput->nosInput > 0.0f && nos > kNosBurnFloor) {
        useNOS = true;
        burn = true;
    } else if (nos < kNosBurnFloor) {
        useNOS = false;
    } else {
        burn = useNOS;
    }
    if (burn) {
        nos -= NOSConsumption * fdt;
        nitroSeconds += fdt;
    } else {
        nos = std::min(100.0f, nos + upgrades.nitroRefill_per_s * fdt);
    }
}

// Each gear covers a fifth of maxSpeed. In gear 2 at half speed the target is (0.5 - 0.4) / 0.2 =
// 0.5, and m_GearFactor eases towards it so the revs do not jump.
void PlayerController::UpdateGearAndRevs(float fdt) {
    const float r = 1.0f / static_cast<float>(NoOfGears);
    const int g = m_GearNum;
    const float f = std::fabs(currentSpeed / maxSpeed);
    const float target = engine::Mathf::Clamp01((f - r * static_cast<float>(g)) / r);
    m_GearFactor += (target - m_GearFactor) * std::min(1.0f, fdt * 5.0f);

    // With the boundary at 1, gear 2 spans revs 0.64 to 1, so a settled factor of 0.5 gives 0.82.
    const float a = static_cast<float>(g) / static_cast<float>(NoOfGears);
    const float low = ULerp(0.0f, m_RevRangeBoundary, CurveFactor(a));
    const float high = ULerp(m_RevRangeBoundary, 1.0f, a);
    revs_ = ULerp(low, high, m_GearFactor);

    // Shifts at most one gear a step, since the speed cannot be below this gear's band and above
    // it at once.
    if (g > 0 && f < r * static_cast<float>(g)) {
        --m_GearNum;
        GearCue();
    }
    // Nitro can push the speed share past 1, so the top gear needs its own limit.
    if (f > r * static_cast<float>(g + 1) && m_GearNum < NoOfGears - 1) {
        ++m_GearNum;
        GearCue();
    }
}

void PlayerController::GearCue() {
    playerFxes[static_cast<size_t>(selectedCarIndex)]->PlayGearVFX();
    AudioManager::Instance->PlaySFX("Gear");
}

}  // namespace game
