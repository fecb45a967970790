#pragma once
// The player car's arcade driving model: a scalar forward speed integrated
// from the hold buttons, sideways movement from steering, a latched nitro tank,
// gears and revs for the engine sound, and the run's statistics.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/base/run_setup.hpp"
#include "game/vehicle/close_call_chain.hpp"
#include "game/vehicle/upgrade_data.hpp"

namespace engine {
class Transform;
}

namespace game {

class PlayerInput;
class PlayerFx;
struct RunStatus;

class PlayerController : public engine::Component {
  public:
    // Designer-set (from assets/data/tuning.toml and the scene).
    float maxSpeed = 30.0f;     // m/s without nitro; set from the car at creation
    float maxNOSSpeed = 40.0f;  // m/s with nitro; set from the car at creation
    float minSpeed = 16.0f;     // floor of braking; threshold for score and effects
    float acceleration = 4.5f;
    float nosAcceleration = 14.0f;
    float steerSpeed = 7.5f;  // sideways m/s at full steering
    PlayerInput* playerInput = nullptr;
    RunSetup setup;  // the mode decides the start and the damage; the car driven
    // What the driven car's bought upgrade steps add (setup.upgrades, priced and
    // sized by the designer data); taken into the fields above as the car wakes.
    UpgradeEffects upgrades;
    RunStatus* run = nullptr;  // told of the car's moves, close calls, hits and the finish line
    engine::Transform* hoodPivot = nullptr;  // of the selected car
    engine::Transform* skydome = nullptr;
    std::vector<PlayerFx*> playerFxes;  // one per car, in car-index order
    std::vector<engine::Transform*> spawnPoints;

    // Each car is a little faster than the one before it.
    static float MaxSpeedOf(int car) { return 30.0f + 2.5f * static_cast<float>(car); }
    // A full tank burns this many points a second, down to the floor where nitro stops.
    static constexpr float kNosBurn_per_s = 25.0f;
    static constexpr float kNosBurnFloor = 5.0f;

    // State read by the rest of the game.
    float currentSpeed = 0.0f;
    float nos = 100.0f;  // tank, 0..100
    bool playerCarHit = false;
    float distance = 0.0f;      // km this run
    float score = 0.0f;         // points
    float highSpeed = 0.0f;     // seconds above minSpeed + 10
    float nitroSeconds = 0.0f;  // burning, this run
    // Kept by the chase camera: from its high view only the nitro flames show.
    bool seenFromAbove = false;
    int closeCall = 0;
    CloseCallChain closeCallChain;  // its rules from setup.closeCallChain
    int collectedCoins = 0;
    int collectedStars = 0;
    engine::DVec3 previousPosition{0.0};

    float Revs() const { return revs_; }
    int gear() const { return m_GearNum; }
    int selectedCar() const { return selectedCarIndex; }
    bool usingNos() const { return useNOS; }
    bool braking() const { return useBrake; }

    void RefillNOS() { nos = 100.0f; }
    void CollectCoins() { ++collectedCoins; }
    void CollectStar() { ++collectedStars; }
    // The next car body, wrapping round; top speeds stay as they are.
    void NextCar();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    // Leaving a traffic car's close-call volume fast enough counts a close call;
    // leaving the finish line is reported to the run.
    void OnTriggerExit(engine::Collider& other) override;
    // A traffic car costs health (not in no-damage mode); anything else just sparks.
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    static constexpr int NoOfGears = 5;

    void SelectCar(int index);
    bool Wrecked() const;
    void HoldStill();
    void UpdateSpeedAndStatistics(float dt);
    void Move(float dt);
    void UpdateEffects();
    void BurnNitro(float fdt);
    void UpdateGearAndRevs(float fdt);
    void GearCue();

    bool useNOS = false;
    bool useBrake = false;
    float NOSConsumption = kNosBurn_per_s;
    float brakeFactor = 1.0f;  // of the top speed shed per second
    int selectedCarIndex = 0;
    float m_RevRangeBoundary = 1.0f;
    int m_GearNum = 0;
    float m_GearFactor = 0.0f;
    float revs_ = 0.0f;
};

}  // namespace game
