#include "content/assembly/car_body.hpp"
#include "content/assembly/cockpit_object.hpp"
#include "content/assembly/layers.hpp"
#include "content/assembly/record_marker_object.hpp"
#include "content/cars/player_cars.hpp"
#include "content/road/road_layout.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/base/car_profile.hpp"
#include "game/base/records.hpp"
#include "game/base/tags.hpp"
#include "game/scenes/gameplay_parts.hpp"
#include "game/util/destroy_after_time.hpp"
#include "game/vehicle/audio.hpp"
#include "game/vehicle/dashboard.hpp"
#include "game/vehicle/dissolve_on_show.hpp"
#include "game/vehicle/dissolve_over_time.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_fx.hpp"
#include "game/vehicle/player_input.hpp"
#include "game/vehicle/player_shadow.hpp"
#include "game/vehicle/player_wheels_rotation.hpp"
#include "game/world/skydome_movement.hpp"

namespace game {
namespace {

constexpr int kStartLane = 2;
// Between chunk 0's "Respawn" trigger and chunk 1's, so the first recycle
// comes once the camera has left chunk 0.
constexpr double kSpawnZ_m = 40.0;
// The blob shadow lies just above the road surface, clear of its markings.
constexpr float kShadowAboveRoad_m = 0.02f;

PlayerFx& WireBody(const content::CarBody& body, PlayerController& car) {
    auto& fx = body.root->AddComponent<PlayerFx>();
    fx.hoodPivot = body.hoodAnchor;
    fx.contactSparkle = body.contactSpark;
    fx.collisionEffect = DestroyedAfterPlaying(body.collisionBurst);
    fx.goldenParticleEffect = body.goldenGlow;
    fx.flames = body.flames;
    fx.nosBodies = body.nosBodies;
    fx.gearVFX = body.gearBursts;
    fx.brakeLights = body.brakeLights;
    fx.skidmarks = body.skidmarks;
    for (engine::GameObject* wheel : body.wheels) {
        auto& spin = wheel->AddComponent<PlayerWheelsRotation>();
        spin.playerRef = &car;
        spin.wheelRadius = body.wheelRadius_m;
    }
    auto& shadow = body.shadow->AddComponent<PlayerShadow>();
    shadow.playerRef = &car.gameObject();
    shadow.shadowVerticalOffset = kShadowAboveRoad_m;
    auto& dissolve = body.dissolveCopy->AddComponent<DissolveOverTime>();
    dissolve._material = body.dissolveMaterial;
    dissolve.go = body.model;
    body.root->AddComponent<DissolveOnShow>().dissolveCopy = body.dissolveCopy;
    return fx;
}

// The paint chosen in the garage; the driven car's comes with the run's set-up.
void Paint(const content::CarBody& body, int paint, const GarageData& garage) {
    if (body.paintable) body.paint->color = garage.colors[static_cast<size_t>(paint)];
}

// The cockpit view hides the car's own model and draws its bonnet in its place.
void SetLayerOfModel(engine::GameObject& o) {
    o.SetLayer(content::Layers::kPlayer);
    for (engine::Transform* child : o.transform().children()) SetLayerOfModel(child->gameObject());
}

engine::GameObject& BuildCockpit(const GameplaySettings& settings, PlayerController& car,
                                 std::vector<Dashboard::Bonnet> bonnets) {
    const content::CockpitObject cockpit =
        content::BuildCockpitObject(settings.quality, &car.gameObject());
    auto& dash = cockpit.root->AddComponent<Dashboard>();
    dash.car = &car;
    dash.bonnets = std::move(bonnets);
    dash.bonnet = cockpit.bonnet;
    dash.needlePivot = cockpit.needlePivot;
    dash.figures = cockpit.figures;
    dash.figureMeshes = cockpit.figureMeshes;
    return *cockpit.root;
}

void AddSpawnPoints(PlayerController& car) {
    for (const float x : content::road::LaneCenters()) {
        engine::GameObject& point = engine::CreateObject("SpawnPoint");
        point.transform().SetPosition({x, 0.0, kSpawnZ_m});
        car.spawnPoints.push_back(&point.transform());
    }
}

void PlaceRecordMarker(const RunSetup& setup) {
    if (setup.challenge()) return;
    const float best_km = StoredModeRecord(setup.mode, setup.trafficDirection).distance_km;
    if (best_km <= 0.0f) return;
    // Every spawn point stands at the same z; the run's distance is measured from there.
    content::BuildRecordMarkerObject().transform().SetPosition(
        {0.0, 0.0, kSpawnZ_m + static_cast<double>(best_km) * 1000.0});
}

}  // namespace

int StoredPaintOf(int car, const GarageData& garage) {
    return StoredPaint(car, garage.cars[static_cast<size_t>(car)].colorIndex,
                       static_cast<int>(garage.colors.size()));
}

PlayerCar BuildPlayerCar(const GameplaySettings& settings, const GameplayWorld& world) {
    engine::GameObject& root = engine::CreateObject("PlayerCar");
    root.SetTag(Tags::kPlayer);
    // A challenge run starts here (other modes draw a spawn point): in a lane
    // on the forward side, out of the way of oncoming traffic.
    root.transform().SetPosition({content::road::LaneCenterX(kStartLane), 0.0, kSpawnZ_m});
    auto& car = root.AddComponent<PlayerController>();
    car.minSpeed = settings.minSpeed;
    car.setup = settings.setup;
    car.acceleration = settings.AccelerationOf(settings.setup.car);
    car.nosAcceleration = settings.nosAcceleration;
    car.steerSpeed = settings.steerSpeed;
    car.upgrades = settings.upgrades.EffectsOf(settings.setup.upgrades);
    car.skydome = &world.sky.dome->transform();
    car.playerInput = &root.AddComponent<PlayerInput>();
    root.AddComponent<Audio>();
    world.sky.dome->AddComponent<SkydomeMovement>().playerController = &car;

    content::BoxShape collider;
    std::vector<Dashboard::Bonnet> bonnets;
    for (int i = 0; i < content::kPlayerCarCount; ++i) {
        const content::CarBody body = content::BuildPlayerCarBody(i, settings.quality, &root);
        car.playerFxes.push_back(&WireBody(body, car));
        SetLayerOfModel(*body.model);
        bonnets.push_back({body.bonnet, body.paint, body.hoodAnchor->localPosition()});
        const bool driven = i == settings.setup.car;
        Paint(body, driven ? settings.setup.paint : StoredPaintOf(i, settings.garage),
              settings.garage);
        collider.size = glm::max(collider.size, body.collider.size);
        collider.center = body.collider.center;
    }
    // One body box for every car: the largest, so no body pokes through a rail.
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.size = collider.size;
    box.center = collider.center;
    root.AddComponent<engine::Rigidbody>();
    AddSpawnPoints(car);
    PlaceRecordMarker(settings.setup);
    return {car, BuildCockpit(settings, car, std::move(bonnets))};
}

}  // namespace game
