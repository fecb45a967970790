/*
 * Composes one picture of the highway: sky and sun first, then road, traffic, pickups and the
 * player's car, and last a camera behind it. Traffic, pickups, sky dome and camera are placed
 * relative to kPlayerZ_m, so they move with the car, while the road chunks are laid from a fixed
 * start. The phase sets the light, the window glow and the car's pose; the two places affect only
 * the road.
 */
#include "content/gallery/road_view.hpp"

#include "content/assembly/car_body.hpp"
#include "content/assembly/layers.hpp"
#include "content/assembly/pickup_idle.hpp"
#include "content/assembly/pickup_object.hpp"
#include "content/assembly/road_object.hpp"
#include "content/assembly/shared_assets.hpp"
#include "content/assembly/sky_object.hpp"
#include "content/assembly/traffic_object.hpp"
#include "content/gallery/studio.hpp"
#include "content/mesh/seeded_random.hpp"
#include "content/road/road_layout.hpp"
#include "engine/render/light.hpp"

namespace content {
namespace {

using engine::DVec3;

constexpr int kChunks = 20;
// Includes the six composed vehicles, which leaves 34 to scatter.
constexpr int kVehicles = 40;
constexpr uint64_t kSeed = 2024;
constexpr int kPlayerCar = 9;
constexpr int kPlayerLane = 2;
constexpr double kPlayerZ_m = 30.0;
// Chunks overlap a little so no seam opens, as the road streaming lays them.
constexpr double kChunkStep_m = road::kChunkLength_m - 0.01;
// How far the near-detail props are drawn.
constexpr float kNearDetailDistance_m = 320.0f;

// Where the blend into the next place starts and how many chunks it takes.
constexpr int kBlendFirstChunk = 1;  // starting just ahead of the car
constexpr int kBlendChunks = 3;

// Gives a chunk its share of the change of place. Chunk 0 is plain; chunks 1, 2 and 3 run from 0
// to 1/3, 1/3 to 2/3 and 2/3 to 1; from chunk 4 on the road is plain `next`. Each chunk ends at
// the share the following one starts with, so the blend has no jump at a join.
RoadStretch StretchOf(int chunk, Place place, Place next) {
    const int step = chunk - kBlendFirstChunk;
    if (place == next || step < 0) return RoadStretch::Plain(place);
    if (step >= kBlendChunks) return RoadStretch::Plain(next);
    return {place, next, static_cast<float>(step) / kBlendChunks,
            static_cast<float>(step + 1) / kBlendChunks};
}

void LayRoad(int quality, Place place, Place next) {
    for (int i = 0; i < kChunks; ++i) {
        engine::GameObject& chunk =
            BuildRoadChunkObject(i, kSeed, quality, nullptr, StretchOf(i, place, next));
        // One step back, so chunk 0 lies behind z 0 and chunk 1 is at 0.
        chunk.transform().SetPosition(DVec3(0.0, 0.0, (i - 1) * kChunkStep_m));
    }
}

struct Placed {
    TrafficKind kind;
    int lane;
    double ahead_m;  // of the player car
};
// The traffic nearest the camera is composed; the rest is scattered.
constexpr Placed kNearTraffic[] = {
    {TrafficKind::Hatchback, 1, 26.0}, {TrafficKind::Lorry, 3, 62.0}, {TrafficKind::Bus, 0, 78.0},
    {TrafficKind::Saloon, 2, 98.0},    {TrafficKind::Van, 1, 122.0},  {TrafficKind::Suv, 3, 140.0}};

void PlaceTraffic(int quality) {
    auto place = [quality](int kind, int lane, double z) {
        const TrafficObject t = BuildTrafficVehicleObject(kind, quality);
        t.root->transform().SetPosition(DVec3(road::LaneCenterX(lane), 0.0, z));
    };
    for (const Placed& p : kNearTraffic) {
        place(static_cast<int>(p.kind), p.lane, kPlayerZ_m + p.ahead_m);
    }
    SeededRandom rng(kSeed);
    // The scatter starts at z 195, past the last composed vehicle at 170. Each later one is at
    // least 12 m further on whatever its lane.
    double z = kPlayerZ_m + 165.0;
    for (int i = static_cast<int>(std::size(kNearTraffic)); i < kVehicles; ++i) {
        place(rng.Range(0, kTrafficKindCount), rng.Range(0, road::kLaneCount), z);
        z += rng.Range(12.0f, 40.0f);
    }
}

// A row of coins in the next lane, seen at an angle so each one reads.
void PlacePickups(int quality) {
    for (int i = 0; i < 6; ++i) {
        const PickupObject coin = BuildPickupObject(PickupKind::Coin, quality);
        // The coins run from z 44 to 74 in lane 3, short of the lorry composed there at 92, so the
        // two need changing together.
        coin.root->transform().SetPosition(
            DVec3(road::LaneCenterX(kPlayerLane + 1), 0.0, kPlayerZ_m + 14.0 + 6.0 * i));
        // Each coin's idle motion is 0.12 s apart from the last one's, so the row ripples instead
        // of moving in step.
        coin.model->GetComponent<PickupIdle>()->phase_s = 0.12f * static_cast<float>(i);
    }
    const PickupObject nitro = BuildPickupObject(PickupKind::Nitro, quality);
    nitro.root->transform().SetPosition(
        DVec3(road::LaneCenterX(kPlayerLane), 0.0, kPlayerZ_m + 34.0));
    const PickupObject star = BuildPickupObject(PickupKind::Star, quality);
    star.root->transform().SetPosition(DVec3(road::LaneCenterX(1), 0.0, kPlayerZ_m + 75.0));
    const PickupObject orb = BuildPickupObject(PickupKind::Colour, quality);
    orb.root->transform().SetPosition(DVec3(road::LaneCenterX(0), 0.0, kPlayerZ_m + 120.0));
}

// What the car is doing in each shot: cruising by day, on nitro in the
// evening, braking at night.
void Pose(const CarBody& car, DayPhase phase) {
    // Parts are only switched on here; by day the car stays as it was built.
    if (phase == DayPhase::Evening) {
        car.goldenGlow->SetActive(true);
        for (engine::GameObject* o : car.flames) o->SetActive(true);
        for (engine::GameObject* o : car.nosBodies) o->SetActive(true);
    }
    if (phase == DayPhase::Night) {
        for (engine::GameObject* o : car.brakeLights) o->SetActive(true);
    }
}

}  // namespace

void BuildRoadView(DayPhase phase, int quality, Place place, Place next) {
    const SkyAssets sky = BuildSky(quality);
    sky.dome->transform().SetPosition(DVec3(0.0, 0.0, kPlayerZ_m + 145.0));
    engine::GameObject& sun = engine::CreateObject("Sun");
    auto& light = sun.AddComponent<engine::Light>();
    ApplyDayPhase(sky, phase, 0, &light);
    // The glow is indexed by phase, so the table must follow the order of DayPhase. The material
    // is shared, so this one write reaches everything drawn with it.
    Materials().windows->color = kWindowGlow[static_cast<size_t>(phase)];

    LayRoad(quality, place, next);
    PlaceTraffic(quality);
    PlacePickups(quality);
    const CarBody car = BuildPlayerCarBody(kPlayerCar, quality);
    const double x = road::LaneCenterX(kPlayerLane);
    car.root->transform().SetPosition(DVec3(x, 0.0, kPlayerZ_m));
    Pose(car, phase);

    // From 2.6 m up and 6.8 m behind the car to a point 1.1 m up and 14 m ahead: a drop of 1.5 m
    // over 20.8 m, about 4 degrees downwards.
    engine::Camera& camera =
        AddGalleryCamera(DVec3(x, 2.6, kPlayerZ_m - 6.8), DVec3(x, 1.1, kPlayerZ_m + 14.0), 60.0f);
    camera.layerCullDistances[Layers::kNearDetail] = kNearDetailDistance_m;
    camera.layerCullSpherical = true;
}

}  // namespace content
