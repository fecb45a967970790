#include "game/world/pickup_pooling.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "game/run/game_manager.hpp"
#include "game/scenes/tags.hpp"
#include "game/world/pickup.hpp"

namespace game {

void PickupPooling::Start() {
    if (engine::GameObject* camera = engine::FindWithTag(Tags::kMainCamera)) {
        reference = &camera->transform();
    } else {
        engine::Log::Warn("PickupPooling: no object tagged MainCamera; pickups stay hidden");
    }
    if (trafficLines.empty())
        engine::Log::Warn("PickupPooling: no lane markers; pickups stay hidden");
    for (const Pickups& record : pickups) {
        for (int i = 0; i < record.frequency; ++i) {
            engine::GameObject& copy =
                engine::Instantiate(record.pickup, record.pickup.position, record.pickup.rotation);
            if (auto* p = copy.GetComponent<Pickup>()) {
                _pickups.push_back(p);
            } else {
                engine::Log::Warn("PickupPooling: template " + record.pickup.name +
                                  " has no Pickup at its root");
            }
            copy.SetActive(false);
        }
    }
}

void PickupPooling::Update() {
    const GameManager* gm = GameManager::Instance;
    if (gm && gm->gameStarted) AnimatePickup();
}

void PickupPooling::AnimatePickup() {
    if (!reference || trafficLines.empty()) return;
    const double cz = reference->position().z;
    for (Pickup* p : _pickups) {
        const double pz = p->transform().position().z;
        if (cz > pz + kBehindCamera_m || cz < pz - kAheadOfCamera_m) SpawnPickup(*p);
    }
}

void PickupPooling::SpawnPickup(Pickup& p) {
    if (!reference || trafficLines.empty()) return;
    const int lane = engine::Random::Range(0, static_cast<int>(trafficLines.size()));
    const double ahead = engine::Random::Range(kSpawnAheadMin_m, kSpawnAheadEnd_m);
    engine::Transform& t = p.transform();
    t.SetPosition(
        {trafficLines[lane]->position().x, t.position().y, reference->position().z + ahead});
    p.gameObject().SetActive(true);
}

}  // namespace game
