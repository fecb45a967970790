#include "game/world/traffic_pooling.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/modes/mode_numbers.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/profile_keys.hpp"
#include "game/scenes/tags.hpp"
#include "game/world/traffic_car.hpp"

namespace game {
namespace {

const engine::Quat kFacingForward{1.0f, 0.0f, 0.0f, 0.0f};
const engine::Quat kFacingBack = glm::angleAxis(glm::pi<float>(), engine::Vec3{0.0f, 1.0f, 0.0f});

}  // namespace

void TrafficPooling::Start() {
    BuildPool();
}

void TrafficPooling::BuildPool() {
    engine::GameObject* camera = engine::FindWithTag(Tags::kMainCamera);
    reference = camera ? &camera->transform() : nullptr;
    if (!reference) engine::Log::Warn("TrafficPooling: no main camera, traffic stays parked");
    index = -1;
    const bool challenge =
        engine::PlayerPrefs::GetInt(ProfileKeys::CurrentMode) == GameMode::kChallenge;
    const size_t doubled = trafficCars.size() / 2;
    for (size_t i = 0; i < trafficCars.size(); ++i) {
        TrafficCars& record = trafficCars[i];
        if (challenge && i < doubled) record.frequency = 2;
        for (int copy = 0; copy < record.frequency; ++copy) {
            engine::GameObject& o = engine::Instantiate(record.trafficCar);
            if (auto* car = o.GetComponent<TrafficCar>()) {
                _trafficCars.push_back(car);
            } else {
                engine::Log::Warn("Traffic template '" + record.trafficCar.name +
                                  "' has no TrafficCar");
            }
            o.SetActive(false);
        }
    }
}

void TrafficPooling::Update() {
    if (GameManager::Instance && GameManager::Instance->gameStarted) AnimateTraffic();
}

// Inactive cars are tested too: that is how fresh copies enter play.
void TrafficPooling::AnimateTraffic() {
    if (!reference || trafficLines.empty()) return;
    const double cz = reference->position().z;
    for (TrafficCar* car : _trafficCars) {
        const double tz = car->transform().position().z;
        if (cz > tz + kBehind_m || cz < tz - kAhead_m) SpawnTrafficCar(*car);
    }
}

void TrafficPooling::SpawnTrafficCar(TrafficCar& car) {
    if (!reference || trafficLines.empty()) return;
    car.immobilized = false;
    car.oppositeLane = false;
    if (++index >= static_cast<int>(trafficLines.size())) index = 0;
    engine::Transform& t = car.transform();
    const double x = trafficLines[static_cast<size_t>(index)]->position().x;
    const double ahead = engine::Random::Range(kRespawnMin_m, kRespawnEnd_m);
    t.SetPosition({x, t.position().y, reference->position().z + ahead});
    const bool twoWay =
        engine::PlayerPrefs::GetInt(ProfileKeys::ModeType) != TrafficDirection::kOneWay;
    car.oppositeLane = twoWay && x <= 0.0;
    t.SetRotation(car.oppositeLane ? kFacingBack : kFacingForward);
    if (car.bodyCollider) car.bodyCollider->SetEnabled(true);
    if (car.closeCallVolume) car.closeCallVolume->SetEnabled(true);
    car.gameObject().SetActive(true);
}

}  // namespace game
