/*
 * Assembles the world around the car: sun, sky, day phases and the recycled road first, then the
 * weather, air, sound, wet road and windscreen drops. BuildGameplayWorld must run before the Add
 * functions, which use the sky dome, sun or blender it stores in the world. AddPlacesAndWeather
 * must precede the other three, because they look up the WeatherCycle it puts on the dome. The
 * parts are joined by plain pointers and callbacks that capture references, so the car, viewer,
 * camera and traffic handed in have to outlive them.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "content/assembly/precipitation_object.hpp"
#include "content/assembly/raindrops_object.hpp"
#include "content/assembly/road_object.hpp"
#include "content/assembly/shared_assets.hpp"
#include "content/assembly/shimmer_object.hpp"
#include "content/assembly/spray_object.hpp"
#include "content/places/heat_shimmer.hpp"
#include "content/road/road_layout.hpp"
#include "content/scenery/scenery_layout.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "game/base/tags.hpp"
#include "game/scenes/gameplay_parts.hpp"
#include "game/vehicle/camera_controller.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/ambience_mix.hpp"
#include "game/world/heat_shimmer.hpp"
#include "game/world/lit_windows.hpp"
#include "game/world/place_atmosphere.hpp"
#include "game/world/player_trigger.hpp"
#include "game/world/precipitation_fall.hpp"
#include "game/world/rain_spray.hpp"
#include "game/world/road_chunks.hpp"
#include "game/world/road_dressing.hpp"
#include "game/world/road_spawner.hpp"
#include "game/world/skybox_blender.hpp"
#include "game/world/tunnel_shade.hpp"
#include "game/world/weather_cycle.hpp"
#include "game/world/wet_sheen.hpp"
#include "game/world/windscreen_drops.hpp"

namespace game {
namespace {

constexpr float kFarClip_m = 1000.0f;
// The chunk that carries the time-of-day trigger: one phase per lap of the pool.
constexpr int kSkyboxTriggerChunk = 6;

// A volume across the road that answers the player car driving into it.
void TriggerVolume(engine::GameObject& chunk, const char* tag, float z,
                   std::function<void()> onPlayerEnter) {
    engine::GameObject& o = engine::CreateObject(tag, &chunk);
    o.SetTag(tag);
    // Standing 2 m up with a height of 4 m, the box reaches from the road surface to 4 m above it,
    // and its width runs from one barrier's inner face to the other's.
    o.transform().SetLocalPosition({0.0, 2.0, z});
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {2.0f * content::road::kBarrierInnerX_m, 4.0f, kRespawnTriggerDepth_m};
    o.AddComponent<PlayerTrigger>().onPlayerEnter = std::move(onPlayerEnter);
}

// The guard rail and the central barrier as solid walls the car is pushed off.
void BarrierColliders(engine::GameObject& chunk) {
    for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject& wall = engine::CreateObject("Barrier", &chunk);
        // Half the wall's 0.5 m thickness is added outwards, so its inner face lies exactly at
        // kBarrierInnerX_m. Half a chunk's length along z makes the wall run from the chunk's
        // start to its end.
        wall.transform().SetLocalPosition({side * (content::road::kBarrierInnerX_m + 0.25), 0.5,
                                           content::road::kChunkLength_m * 0.5});
        wall.AddComponent<engine::BoxCollider>().size = {0.5f, 1.0f, content::road::kChunkLength_m};
    }
}

// Each chunk's "Respawn" volume recycles the road, the chunk laid in front
// dressed for its place; one chunk's "SkyboxTrigger" moves the time of day on.
void BuildRoad(const GameplaySettings& settings, SkyboxBlender& timeOfDay) {
    engine::GameObject& roadRoot = engine::CreateObject("Road");
    auto& spawner = roadRoot.AddComponent<RoadSpawner>();
    auto& dressing = roadRoot.AddComponent<RoadDressing>();
    dressing.route = settings.Route();
    dressing.seed = settings.roadSeed;
    dressing.quality = settings.quality;
    // Capturing by reference holds because the spawner and the dressing sit on the same object.
    spawner.onChunkLaid = [&dressing](engine::GameObject& chunk) { dressing.Dress(chunk); };
    const int chunks = RoadChunksToFill(kFarClip_m, content::road::kChunkLength_m);
    // The loop below lays chunks 0 to chunks - 1 already dressed for their stretch, so the count
    // goes on from there: after eight chunks, 0 to 7, the next is 8.
    dressing.nextChunk = chunks;
    for (int i = 0; i < chunks; ++i) {
        engine::GameObject& chunk = content::BuildRoadChunkObject(
            i, settings.roadSeed, settings.quality, nullptr, dressing.route.StretchOf(i));
        // Neighbours overlap a little, so chunks are spaced by less than their length: with a
        // length of 100 m and an overlap of 1 m, chunk 3 would start at 297 m. The chunkPitch_m
        // values set further down must equal this spacing.
        chunk.transform().SetPosition(
            {0.0, 0.0, i * (content::road::kChunkLength_m - kChunkOverlap_m)});
        TriggerVolume(chunk, Tags::kRespawn, kRespawnTriggerLocalZ_m,
                      [&spawner] { spawner.SpawnRoad(); });
        // The pool needs at least seven chunks for one of them to match; with fewer, no volume
        // would move the time of day on.
        if (i == kSkyboxTriggerChunk) {
            TriggerVolume(chunk, Tags::kSkyboxTrigger, content::road::kChunkLength_m * 0.5f,
                          [&timeOfDay] { timeOfDay.ChangeSkybox(); });
        }
        BarrierColliders(chunk);
        // Added in order along the road, nearest first.
        spawner.roads.push_back(&chunk);
    }
}

// Copies the lighting field by field; just the light's direction changes form, into a rotation.
PhaseLook LookOf(const content::PhaseLighting& lighting) {
    return {.ambientSky = lighting.ambientSky,
            .ambientGround = lighting.ambientGround,
            .lightIntensity = lighting.lightIntensity,
            .lightRotation = content::TurnForwardTo(lighting.lightDirection),
            .fogColor = lighting.fogColor,
            .fogStart_m = lighting.fogStart_m,
            .fogEnd_m = lighting.fogEnd_m};
}

SkyboxBlender& BuildTimeOfDay(GameplayWorld& world) {
    using content::DayPhase;
    // The world's sky and sun must be filled in before this point, as their pointers and colours
    // are copied here once.
    auto& blender = world.sky.dome->AddComponent<SkyboxBlender>();
    blender.directionalLight = world.sun;
    blender._renderer = world.sky.renderer;
    // The lighting entries are read by position: 0 is day, 1 evening and 2 night. Another order
    // would give a phase the wrong tint and look.
    blender.dayColor = world.sky.lighting[0].tint;
    blender.eveningColor = world.sky.lighting[1].tint;
    blender.nightColor = world.sky.lighting[2].tint;
    blender.dayLook = LookOf(world.sky.lighting[0]);
    blender.eveningLook = LookOf(world.sky.lighting[1]);
    blender.nightLook = LookOf(world.sky.lighting[2]);
    blender.dayMaterials = world.sky.MaterialsOf(DayPhase::Day);
    blender.eveningMaterials = world.sky.MaterialsOf(DayPhase::Evening);
    blender.nightMaterials = world.sky.MaterialsOf(DayPhase::Night);
    // The first material of each phase, so none of the three lists may be empty.
    blender._materials = {blender.dayMaterials[0], blender.eveningMaterials[0],
                          blender.nightMaterials[0]};
    blender._environmentMaterials = world.sky.environment;
    return blender;
}

}  // namespace

void AddPlacesAndWeather(const GameplaySettings& settings, const GameplayWorld& world,
                         const engine::Transform& viewer) {
    // The spacing BuildRoad uses, not the bare chunk length, which would be wrong by one more
    // overlap with each chunk driven.
    const float pitch = content::road::kChunkLength_m - kChunkOverlap_m;
    auto& weather = world.sky.dome->AddComponent<WeatherCycle>();
    weather.table = settings.weather;
    weather.route = settings.Route();
    // The road's own seed, so a run with the same seed gives the weather the same starting value.
    weather.seed = settings.roadSeed;
    weather.chunkPitch_m = pitch;
    weather.viewer = &viewer;
    weather.timeOfDay = world.timeOfDay;
    weather.held = settings.heldWeather;

    auto& air = world.sky.dome->AddComponent<PlaceAtmosphere>();
    // Taken from the weather, as are the routes below, so the parts added here agree on which
    // place a chunk belongs to.
    air.route = weather.route;
    air.air = settings.places.air;
    air.chunkPitch_m = pitch;
    air.viewer = &viewer;
    air.timeOfDay = world.timeOfDay;
    air.weather = &weather;
    air.sun = world.sun;
    air.road = content::Materials().road;
    air.sky = world.sky.renderer;

    // After the air, which sets the sun each frame.
    auto& shade = world.sky.dome->AddComponent<TunnelShade>();
    shade.route = weather.route;
    shade.chunkPitch_m = pitch;
    shade.viewer = &viewer;
    shade.sun = world.sun;

    auto& windows = world.sky.dome->AddComponent<LitWindows>();
    windows.windows = content::Materials().windows;
    windows.timeOfDay = world.timeOfDay;
    // std::copy checks no bounds, so glow must have room for every entry of kWindowGlow.
    std::copy(std::begin(content::kWindowGlow), std::end(content::kWindowGlow),
              windows.glow.begin());

    const content::PrecipitationObject falls = content::BuildPrecipitationObject(settings.quality);
    auto& fall = falls.root->AddComponent<PrecipitationFall>();
    fall.rain = falls.rain;
    fall.snow = falls.snow;
    fall.viewer = &viewer;
    fall.weather = &weather;
    // The fall needs the tunnel shade as well as the weather, so both are created before it.
    fall.tunnels = &shade;

    // Below this quality neither the shimmer's object nor its component is created, so it costs
    // nothing there.
    if (settings.quality >= content::kShimmerQuality) {
        auto& shimmer = world.sky.dome->AddComponent<HeatShimmer>();
        shimmer.band = &content::BuildShimmerObject();
        shimmer.route = weather.route;
        shimmer.chunkPitch_m = pitch;
        shimmer.viewer = &viewer;
        shimmer.timeOfDay = world.timeOfDay;
    }
}

void AddAmbience(const GameplaySettings& settings, const GameplayWorld& world,
                 const PlayerController& car, const engine::Transform& viewer) {
    auto& mix = world.sky.dome->AddComponent<AmbienceMix>();
    mix.table = settings.weather.ambience;
    mix.route = settings.Route();
    mix.chunkPitch_m = content::road::kChunkLength_m - kChunkOverlap_m;
    mix.viewer = &viewer;
    // Found on the dome, where AddPlacesAndWeather has to have put it already.
    mix.weather = world.sky.dome->GetComponent<WeatherCycle>();
    mix.car = &car;
}

void AddWetRoad(const GameplaySettings& settings, const GameplayWorld& world,
                const TrafficPooling& traffic, const PlayerController& car,
                const engine::Transform& viewer) {
    // The lamps and cars whose glints a wet road shows, by quality: each costs
    // every road pixel a few multiplies, so the lowest quality's road stays dull.
    constexpr int kLamps[] = {0, 2, 4};
    constexpr int kCars[] = {0, 1, 3};
    // The cars that throw spray, the player's first.
    constexpr int kSprays[] = {1, 4, 6};
    // Keeps the index inside the three-entry tables: a quality of 5 reads the last entry and -1
    // the first. Quality 1, for example, gives two lamps, one car's glint and four sprays.
    const int q = std::clamp(settings.quality, 0, 2);
    const content::SprayObjects sprays = content::BuildSprayObjects(kSprays[q]);
    auto& spray = sprays.root->AddComponent<RainSpray>();
    spray.sprays = sprays.sprays;
    spray.material = sprays.material;
    spray.weather = world.sky.dome->GetComponent<WeatherCycle>();
    spray.viewer = &viewer;
    spray.traffic = &traffic;
    spray.player = &car;

    // Added at the lowest quality too, with no lamps or cars to reflect.
    auto& sheen = engine::CreateObject("Wet sheen").AddComponent<WetSheen>();
    sheen.lamps = kLamps[q];
    sheen.cars = kCars[q];
    sheen.road = content::Materials().road;
    sheen.weather = world.sky.dome->GetComponent<WeatherCycle>();
    sheen.timeOfDay = world.timeOfDay;
    sheen.viewer = &viewer;
    sheen.traffic = &traffic;
    sheen.player = &car.transform();
    sheen.chunkPitch_m = content::road::kChunkLength_m - kChunkOverlap_m;
    sheen.lampLights = content::StreetLampLights();
}

void AddWindscreenDrops(const GameplaySettings& settings, const GameplayWorld& world,
                        const PlayerController& car, const CameraController& view) {
    constexpr int kDrops[] = {12, 24, 40};  // by quality
    // Half a metre ahead of the eye, where the glass would be, seen from the driver's seat only.
    const content::RaindropObjects objects = content::BuildRaindropObjects(
        kDrops[std::clamp(settings.quality, 0, 2)], &view.gameObject());
    auto& drops = objects.root->AddComponent<WindscreenDrops>();
    drops.drops = objects.drops;
    drops.material = objects.material;
    drops.weather = world.sky.dome->GetComponent<WeatherCycle>();
    drops.car = &car;
    // The drops hang under the camera's object, so these distances are measured from the eye and
    // move with it. They span an area 0.9 m wide and 0.5 m high, centred on the line of sight.
    drops.z_m = 0.5f;
    drops.halfWidth_m = 0.45f;
    drops.bottom_m = -0.25f;
    drops.top_m = 0.25f;
    drops.seed = settings.roadSeed;
    // Reads the camera mode at each call, so a change of view during the run takes effect without
    // rebuilding the drops.
    drops.inView = [&view] { return view.cameraMode == CameraController::CameraMode::FPS; };
}

GameplayWorld BuildGameplayWorld(const GameplaySettings& settings) {
    GameplayWorld world;
    engine::GameObject& sunObject = engine::CreateObject("Directional Light");
    world.sun = &sunObject.AddComponent<engine::Light>();
    world.sky = content::BuildSky(settings.quality);
    // Needs both the light and the sky, so it follows their creation; the run's first look is day.
    content::ApplyDayPhase(world.sky, content::DayPhase::Day, 0, world.sun);
    SkyboxBlender& timeOfDay = BuildTimeOfDay(world);
    world.timeOfDay = &timeOfDay;
    // The road's trigger captures the blender itself and not the local world, so it stays valid
    // once the world is returned by value.
    BuildRoad(settings, timeOfDay);
    return world;
}

}  // namespace game
