#include "game/world/traffic_pooling.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/box_collider.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/modes/mode_numbers.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/profile_keys.hpp"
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
    _trafficCars.FindCamera();
    index = -1;
    const bool challenge =
        engine::PlayerPrefs::GetInt(ProfileKeys::CurrentMode) == GameMode::kChallenge;
    const size_t doubled = trafficCars.size() / 2;
    for (size_t i = 0; i < trafficCars.size(); ++i) {
        TrafficCars& record = trafficCars[i];
        if (challenge && i < doubled) record.frequency = 2;
        _trafficCars.Add(record.trafficCar, record.frequency, "TrafficCar");
    }
}

void TrafficPooling::Update() {
    if (!GameManager::Instance || !GameManager::Instance->gameStarted || trafficLines.empty())
        return;
    _trafficCars.Recycle([this](TrafficCar& car) { SpawnTrafficCar(car); });
}

void TrafficPooling::SpawnTrafficCar(TrafficCar& car) {
    if (!_trafficCars.HasCamera() || trafficLines.empty()) return;
    car.immobilized = false;
    car.oppositeLane = false;
    if (++index >= static_cast<int>(trafficLines.size())) index = 0;
    engine::Transform& t = car.transform();
    const double x = trafficLines[static_cast<size_t>(index)]->position().x;
    t.SetPosition({x, t.position().y, _trafficCars.RespawnZ()});
    const bool twoWay =
        engine::PlayerPrefs::GetInt(ProfileKeys::ModeType) != TrafficDirection::kOneWay;
    car.oppositeLane = twoWay && x <= 0.0;
    t.SetRotation(car.oppositeLane ? kFacingBack : kFacingForward);
    if (car.bodyCollider) car.bodyCollider->SetEnabled(true);
    if (car.closeCallVolume) car.closeCallVolume->SetEnabled(true);
    car.gameObject().SetActive(true);
}

}  // namespace game
