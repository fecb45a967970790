#include "game/world/pickup_pooling.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "game/run/game_manager.hpp"
#include "game/world/pickup.hpp"
#include "game/world/show_after_time.hpp"

namespace game {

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

void PickupPooling::Update() {
    const GameManager* gm = GameManager::Instance;
    if (!gm || !gm->gameStarted || trafficLines.empty()) return;
    _pickups.Recycle([this](Pickup& p) { SpawnPickup(p); });
    _coinRows.Recycle([this](ShowAfterTime& row) { SpawnCoinRow(row); });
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
    engine::Transform& t = o.transform();
    t.SetPosition({trafficLines[lane]->position().x, t.position().y, _pickups.RespawnZ()});
    o.SetActive(true);
}

}  // namespace game
