#include "game/world/pickup_pooling.hpp"

#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/base/run_status.hpp"
#include "game/world/pickup.hpp"
#include "game/world/show_after_time.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"

namespace game {
namespace {

// Room kept between a pickup and a car's body along the lane: more than a
// car moves in a frame, so a car never shows inside a pickup before it moves.
constexpr double kClearance_m = 2.0;
// Placing tries each lane at the distance, then each lane this much further,
// twice at most, so it stays inside the recycle window.
constexpr double kFurtherStep_m = 10.0;
constexpr int kDistancesTried = 3;

}  // namespace

void PickupPooling::Start() {
    _pickups.FindCamera();
    _coinRows.FindCamera();
    if (trafficLines.empty())
        engine::Log::Warn("PickupPooling: no lane markers; pickups stay hidden");
    for (const Pickups& record : pickups) _pickups.Add(record.pickup, record.frequency, "Pickup");
    for (const Pickups& record : coinRows) {
        _coinRows.Add(record.pickup, record.frequency, "ShowAfterTime");
    }
}

bool PickupPooling::InPlay() const {
    return run && run->gameStarted && !trafficLines.empty() && _pickups.HasCamera();
}

void PickupPooling::Update() {
    if (!InPlay()) return;
    _pickups.Recycle([this](Pickup& p) { SpawnPickup(p); });
    _coinRows.Recycle([this](ShowAfterTime& row) { SpawnCoinRow(row); });
}

void PickupPooling::LateUpdate() {
    if (!InPlay() || !traffic) return;
    auto moveOn = [this](engine::GameObject& o) {
        if (!o.activeInHierarchy() || ClearOfCars(o)) return;
        PlaceClearOfCars(o, LaneOf(o) + 1, o.transform().position().z);
    };
    for (Pickup* p : _pickups.objects()) moveOn(p->gameObject());
    for (ShowAfterTime* row : _coinRows.objects()) moveOn(row->gameObject());
}

void PickupPooling::SpawnPickup(Pickup& p) {
    PlaceInRandomLane(p.gameObject());
}

void PickupPooling::SpawnCoinRow(ShowAfterTime& row) {
    PlaceInRandomLane(row.gameObject());
}

void PickupPooling::PlaceInRandomLane(engine::GameObject& o) {
    if (!_pickups.HasCamera() || trafficLines.empty()) return;
    const int lane = engine::Random::Range(0, static_cast<int>(trafficLines.size()));
    PlaceClearOfCars(o, lane, _pickups.RespawnZ());
}

void PickupPooling::PlaceClearOfCars(engine::GameObject& o, int lane, double z) {
    const int lanes = static_cast<int>(trafficLines.size());
    engine::Transform& t = o.transform();
    for (int tries = 0; tries < kDistancesTried * lanes; ++tries) {
        const int l = (lane + tries) % lanes;
        if (tries > 0 && tries % lanes == 0) z += kFurtherStep_m;
        t.SetPosition({trafficLines[static_cast<size_t>(l)]->position().x, t.position().y, z});
        if (ClearOfCars(o)) {
            o.SetActive(true);
            return;
        }
    }
    // Out of play until the camera has passed this place; then it comes back ahead.
    o.SetActive(false);
}

// Every collider of the object counts, collected coins of a row included, so
// a row comes back whole where there is room for all of it.
bool PickupPooling::ClearOfCars(const engine::GameObject& o) const {
    if (!traffic) return true;
    std::vector<engine::WorldBounds> boxes;
    for (const engine::BoxCollider* c : o.GetComponentsInChildren<engine::BoxCollider>(true)) {
        engine::WorldBounds box = c->bounds();
        box.size.z += 2.0 * kClearance_m;
        boxes.push_back(box);
    }
    for (const TrafficCar* car : traffic->pool()) {
        if (!car->gameObject().activeInHierarchy() || !car->bodyCollider) continue;
        const engine::WorldBounds body = car->bodyCollider->bounds();
        for (const engine::WorldBounds& box : boxes) {
            if (box.Intersects(body)) return false;
        }
    }
    return true;
}

int PickupPooling::LaneOf(const engine::GameObject& o) const {
    const double x = o.transform().position().x;
    int nearest = 0;
    for (int l = 1; l < static_cast<int>(trafficLines.size()); ++l) {
        if (std::abs(trafficLines[l]->position().x - x) <
            std::abs(trafficLines[nearest]->position().x - x))
            nearest = l;
    }
    return nearest;
}

}  // namespace game
