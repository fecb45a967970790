#include "game/world/traffic_pooling.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/physics/box_collider.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/run_status.hpp"
#include "game/world/traffic_car.hpp"

namespace game {
namespace {

const engine::Quat kFacingForward{1.0f, 0.0f, 0.0f, 0.0f};
// Cars stand on the lane markers; anything closer than this in x shares a lane.
constexpr double kSameLane_m = 1.0;
// A respawn tries each lane at its distance, then each lane this much further,
// twice at most, so it stays inside the recycle window.
constexpr double kFurtherStep_m = 10.0;
constexpr int kDistancesTried = 3;
const engine::Quat kFacingBack = glm::angleAxis(glm::pi<float>(), engine::Vec3{0.0f, 1.0f, 0.0f});

double BodyLength(const TrafficCar& car) {
    return car.bodyCollider ? car.bodyCollider->bounds().size.z : 0.0;
}

}  // namespace

void TrafficPooling::Start() {
    BuildPool();
}

void TrafficPooling::BuildPool() {
    _trafficCars.FindCamera();
    index = -1;
    const bool challenge = setup.challenge();
    const size_t doubled = trafficCars.size() / 2;
    for (size_t i = 0; i < trafficCars.size(); ++i) {
        TrafficCars& record = trafficCars[i];
        if (challenge && i < doubled) record.frequency = 2;
        _trafficCars.Add(record.trafficCar, record.frequency, "TrafficCar");
    }
}

void TrafficPooling::Update() {
    if (!run || !run->gameStarted || trafficLines.empty()) return;
    _trafficCars.Recycle([this](TrafficCar& car) { SpawnTrafficCar(car); });
    LinkCarsAhead();
}

// Cars move in their own Update, after this one: each sees this frame's car ahead.
void TrafficPooling::LinkCarsAhead() {
    for (TrafficCar* car : pool()) {
        car->carAhead = nullptr;
        if (!car->gameObject().activeInHierarchy()) continue;
        double nearest = 0.0;
        for (const TrafficCar* other : pool()) {
            if (!other->gameObject().activeInHierarchy()) continue;
            const std::optional<double> ahead = car->DistanceIfAhead(*other);
            if (ahead && (!car->carAhead || *ahead < nearest)) {
                car->carAhead = other;
                nearest = *ahead;
            }
        }
    }
}

// Room is a car length of clear road between the bodies, before and behind; a
// car moving into the lane counts as in it already.
bool TrafficPooling::HasRoom(const TrafficCar& car, double x, double z) const {
    const double length = BodyLength(car);
    for (const TrafficCar* other : pool()) {
        if (other == &car || !other->gameObject().activeInHierarchy()) continue;
        const engine::DVec3 at = other->transform().position();
        const std::optional<double> target = other->laneTarget();
        const bool inLane =
            std::abs(at.x - x) <= kSameLane_m || (target && std::abs(*target - x) <= kSameLane_m);
        if (!inLane) continue;
        const double clear = 0.5 * (length + BodyLength(*other)) + length;
        if (std::abs(at.z - z) < clear) return false;
    }
    return true;
}

void TrafficPooling::SpawnTrafficCar(TrafficCar& car) {
    if (!_trafficCars.HasCamera() || trafficLines.empty()) return;
    car.immobilized = false;
    car.StopMovingOver();
    car.oppositeLane = false;
    engine::Transform& t = car.transform();
    const int lanes = static_cast<int>(trafficLines.size());
    double z = _trafficCars.RespawnZ();
    double x = 0.0;
    bool room = false;
    for (int tries = 0; !room && tries < kDistancesTried * lanes; ++tries) {
        if (++index >= lanes) index = 0;
        x = trafficLines[static_cast<size_t>(index)]->position().x;
        room = HasRoom(car, x, z);
        // Every lane full at this distance: look further ahead.
        if (!room && tries % lanes == lanes - 1) z += kFurtherStep_m;
    }
    // No room anywhere: the car stays out of play where it is, outside the
    // window, and the next pass tries again.
    if (!room) {
        car.gameObject().SetActive(false);
        return;
    }
    t.SetPosition({x, t.position().y, z});
    const bool twoWay = setup.trafficDirection != TrafficDirection::kOneWay;
    car.oppositeLane = twoWay && x <= 0.0;
    t.SetRotation(car.oppositeLane ? kFacingBack : kFacingForward);
    if (car.bodyCollider) car.bodyCollider->SetEnabled(true);
    if (car.closeCallVolume) car.closeCallVolume->SetEnabled(true);
    car.gameObject().SetActive(true);
}

TrafficCar* TrafficPooling::MakeWayFor(const engine::DVec3& from) {
    if (trafficLines.empty()) return nullptr;
    double laneX = trafficLines.front()->position().x;
    for (const engine::Transform* line : trafficLines) {
        if (std::abs(line->position().x - from.x) < std::abs(laneX - from.x))
            laneX = line->position().x;
    }
    TrafficCar* car = CarAheadInLane(laneX, from.z);
    if (!car) return nullptr;
    const bool twoWay = setup.trafficDirection != TrafficDirection::kOneWay;
    // Its own right: +x for a car going our way, -x for an oncoming one.
    const int right = car->oppositeLane ? -1 : 1;
    for (const int side : {right, -right}) {
        const std::optional<double> x = LaneBeside(laneX, side);
        if (!x || (twoWay && (*x <= 0.0) != car->oppositeLane)) continue;
        if (!HasRoom(*car, *x, car->transform().position().z)) continue;
        car->MoveOver(*x, moveOverSeconds);
        return car;
    }
    return nullptr;
}

// A wreck cannot move, and a car already moving over is leaving the lane.
TrafficCar* TrafficPooling::CarAheadInLane(double laneX, double fromZ) const {
    TrafficCar* nearest = nullptr;
    double nearestAhead = 0.0;
    for (TrafficCar* car : pool()) {
        if (!car->gameObject().activeInHierarchy() || car->laneTarget()) continue;
        if (car->bodyCollider && !car->bodyCollider->enabled()) continue;
        const engine::DVec3 at = car->transform().position();
        const double ahead = at.z - fromZ;
        if (std::abs(at.x - laneX) > kSameLane_m || ahead <= 0.0 || ahead > hornReach_m) continue;
        if (!nearest || ahead < nearestAhead) {
            nearest = car;
            nearestAhead = ahead;
        }
    }
    return nearest;
}

// The next lane marker's x on that side (+1 towards +x), if there is one.
std::optional<double> TrafficPooling::LaneBeside(double laneX, int side) const {
    std::optional<double> beside;
    for (const engine::Transform* line : trafficLines) {
        const double x = line->position().x;
        const double away = (x - laneX) * side;
        if (away > kSameLane_m && (!beside || away < (*beside - laneX) * side)) beside = x;
    }
    return beside;
}

}  // namespace game
