#include "game/world/pickup_pooling.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "game/run/game_manager.hpp"
#include "game/world/pickup.hpp"

namespace game {

void PickupPooling::Start() {
    _pickups.FindCamera();
    if (trafficLines.empty())
        engine::Log::Warn("PickupPooling: no lane markers; pickups stay hidden");
    for (const Pickups& record : pickups) _pickups.Add(record.pickup, record.frequency, "Pickup");
}

void PickupPooling::Update() {
    const GameManager* gm = GameManager::Instance;
    if (!gm || !gm->gameStarted || trafficLines.empty()) return;
    _pickups.Recycle([this](Pickup& p) { SpawnPickup(p); });
}

void PickupPooling::SpawnPickup(Pickup& p) {
    if (!_pickups.HasCamera() || trafficLines.empty()) return;
    const int lane = engine::Random::Range(0, static_cast<int>(trafficLines.size()));
    engine::Transform& t = p.transform();
    t.SetPosition({trafficLines[lane]->position().x, t.position().y, _pickups.RespawnZ()});
    p.gameObject().SetActive(true);
}

}  // namespace game
