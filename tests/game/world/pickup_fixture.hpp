#pragma once
// A small run with a pickup pool: the car and camera of the run fixture held
// still (tests move the camera by hand), four lane markers and pickups made
// of a trigger box with a Pickup and a counted collection effect.
#include <set>

#include "engine/core/random.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/run/run_fixture.hpp"
#include "game/world/pickup.hpp"
#include "game/world/pickup_pooling.hpp"

namespace pickup_fixture {

using namespace engine;
using namespace game;

inline constexpr float kLanes[] = {-5.25f, -1.75f, 1.75f, 5.25f};

class PickupFixture : public run_fixture::RunFixture {
  protected:
    void BuildPickupRun(int memoryMb = 4096) {
        Build({.memoryMb = memoryMb});
        car->SetEnabled(false);
        cameraController->SetEnabled(false);
        for (const char* n : {"NOSPickup", "CoinPickup", "StarPickup"}) {
            audioManager->sfxSounds.push_back({n, run_fixture::Tone(n, 0.3f)});
        }
        Random::InitState(11);
    }

    // Trigger events come from the physics, as in the game.
    void BeforeBuild() override { e->AddService(std::make_unique<PhysicsWorld>()); }

    Prefab Template(PickupType type, double y = 0.0) {
        Prefab p;
        p.name = "Pickup";
        p.position = {0.0, y, -1000.0};
        p.build = [this, type]() -> GameObject& {
            GameObject& o = CreateObject("Pickup");
            auto& box = o.AddComponent<BoxCollider>();
            box.isTrigger = true;
            auto& pickup = o.AddComponent<Pickup>();
            pickup.pickupType = type;
            pickup.pickupEffect = {.name = "Burst", .build = [this]() -> GameObject& {
                                       ++effectsMade;
                                       return CreateObject("Burst");
                                   }};
            return o;
        };
        return p;
    }

    PickupPooling& Pool(std::vector<Pickups> records) {
        GameObject& o = CreateObject("Pickups");
        auto& pool = o.AddComponent<PickupPooling>();
        for (float x : kLanes) {
            GameObject& marker = CreateObject("Lane", &o);
            marker.transform().SetPosition({x, 0.0, 0.0});
            pool.trafficLines.push_back(&marker.transform());
        }
        pool.pickups = std::move(records);
        pool.run = gm;
        e->RunFrame();  // the pool is made at its first frame
        return pool;
    }

    void SetCameraZ(double z) { camera->transform().SetPosition({0.0, 3.0, z}); }
    double CameraZ() const { return camera->transform().position().z; }

    int effectsMade = 0;
};

}  // namespace pickup_fixture
