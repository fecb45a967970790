#include "game/scenes/gameplay_scene.hpp"

#include "content/assembly/layers.hpp"
#include "content/assembly/speed_lines_object.hpp"
#include "content/cars/player_cars.hpp"
#include "content/effects/speed_lines.hpp"
#include "content/road/road_layout.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/quality.hpp"
#include "game/autopilot/autopilot.hpp"
#include "game/base/scene_index.hpp"
#include "game/base/tags.hpp"
#include "game/modes/achievement_watch.hpp"
#include "game/modes/daily_road.hpp"
#include "game/modes/stored_run_setup.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/mission_notices.hpp"
#include "game/run/replay_player.hpp"
#include "game/run/replay_recorder.hpp"
#include "game/run/replay_store.hpp"
#include "game/run/run_interruptions.hpp"
#include "game/run/run_reporter.hpp"
#include "game/scenes/gameplay_parts.hpp"
#include "game/scenes/gameplay_pickups.hpp"
#include "game/scenes/gameplay_traffic.hpp"
#include "game/scenes/persistent_managers.hpp"
#include "game/scenes/run/replay_panel.hpp"
#include "game/scenes/run/run_interface.hpp"
#include "game/scenes/run/run_rewards.hpp"
#include "game/util/notice.hpp"
#include "game/vehicle/audio.hpp"
#include "game/vehicle/camera_controller.hpp"
#include "game/vehicle/camera_culling.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"
#include "game/vehicle/speed_lines.hpp"
#include "game/world/pickup_pooling.hpp"
#include "game/world/traffic_pooling.hpp"

namespace game {
namespace {

// Where the third-person view sits: its height and depth behind the car, far
// enough back that the car sits in the lower third with road ahead of it.
constexpr engine::DVec3 kTpsAnchor{0.0, 3.1, -7.8};
// The high view stands well back of the car, which then sits mid-picture,
// above the hold buttons in the bottom corners even in an outer lane, with
// the road far ahead in view. On a portrait screen it widens to keep the
// whole carriageway across.
constexpr float kTopDistance_m = 18.0f;
constexpr float kTopHeight_m = 9.0f;
constexpr float kTopMinAcross_deg = 44.0f;
// The opening shot stands beside its anchor turned 40 degrees left: anchored
// here, it looks at the car three-quarters on from behind its right, right of
// the countdown badge, and keeps it in frame while both move off.
constexpr engine::DVec3 kOpeningShotAnchor{1.1, 0.6, -11.5};
// The cockpit view keeps this much across on a portrait screen.
constexpr float kFpsMinAcross_deg = 60.0f;
// The far clip before the countdown ends; the run opens it to 1000 m.
constexpr float kOpeningFarClip_m = 600.0f;

CameraController& BuildChaseCamera(const GameplaySettings& settings, const PlayerCar& built) {
    PlayerController& car = built.controller;
    engine::GameObject& o = engine::CreateObject("Main Camera");
    o.SetTag(Tags::kMainCamera);
    auto& camera = o.AddComponent<engine::Camera>();
    camera.farClipPlane = kOpeningFarClip_m;
    camera.nearClipPlane = 0.3f;
    camera.fieldOfView = 55.0f;
    auto& chase = o.AddComponent<CameraController>();
    chase.playerCar = &car.transform();
    chase.distance = kTopDistance_m;
    chase.height = kTopHeight_m;
    chase.topMinAcross = kTopMinAcross_deg;
    chase.fpsMinAcross = kFpsMinAcross_deg;
    chase.cockpit = &built.cockpit;
    chase.hiddenFromTheCockpit = 1u << content::Layers::kPlayer;
    engine::GameObject& anchor = engine::CreateObject("TpsCam", &car.gameObject());
    anchor.SetTag(Tags::kViewAnchor);
    anchor.transform().SetLocalPosition(kTpsAnchor);
    chase.tpsCam = &anchor.transform();
    engine::GameObject& opening = engine::CreateObject("OpeningShot", &car.gameObject());
    opening.transform().SetLocalPosition(kOpeningShotAnchor);
    chase.openingShotAnchor = &opening.transform();
    o.AddComponent<CameraCulling>();
    auto& lines = o.AddComponent<SpeedLines>();
    lines.lines = &content::BuildSpeedLinesObject(settings.quality, &o);
    lines.car = &car;
    lines.chase = &chase;
    lines.fromSpeed = settings.speedLinesFrom;
    lines.fullSpeed = settings.speedLinesFull;
    lines.stretch_m = content::kSpeedLineStretch_m;
    return chase;
}

GameManager& BuildGameManager(const GameplaySettings& settings, PlayerController& car,
                              CameraController& chase) {
    engine::GameObject& o = engine::CreateObject("GameManager");
    auto& gm = o.AddComponent<GameManager>();
    gm.links = settings.links;
    gm.totalDistanceMoneyMP = settings.coinsPerKm;
    gm.totalNearMissMoneyMP = settings.coinsPerCloseCall;
    gm.totalOverspeedMoneyMP = settings.coinsPerOverspeedSecond;
    gm.totalCollecCoinMoneyMP = settings.coinsPerCollectedCoin;
    gm.missions = settings.missions;
    gm.setup = settings.setup;
    gm.playerController = &car;
    car.run = &gm;
    car.GetComponent<Audio>()->run = &gm;
    gm.cameraController = &chase;
    gm.bodyCollider = car.GetComponent<engine::Collider>();
    gm._rigidbody = car.GetComponent<engine::Rigidbody>();
    gm._mainCamera = chase.GetComponent<engine::Camera>();
    o.AddComponent<RunReporter>();
    return gm;
}

void AddAutopilot(PlayerController& car, TrafficPooling& traffic,
                  std::vector<PickupPooling*> pickups) {
    auto& pilot = car.gameObject().AddComponent<Autopilot>();
    pilot.setup = car.setup;
    pilot.input = car.playerInput;
    pilot.car = &car;
    pilot.traffic = &traffic;
    pilot.pickups = std::move(pickups);
    const auto lanes = content::road::LaneCenters();
    pilot.laneCentersX.assign(lanes.begin(), lanes.end());
}

// The profile's choices, the graphics level in force and a seed of the run's
// own, drawn before anything of the run draws.
RunSetup StoredSetup(const GameplaySettings& settings) {
    RunSetup setup = StoredRunSetup(content::kPlayerCarCount);
    setup.paint = StoredPaintOf(setup.car, settings.garage);
    setup.quality = settings.quality;
    setup.roadSeed = settings.roadSeed;
    // The daily road's seed is the day's, the same for every player.
    setup.seed = setup.daily() ? DailySeed(setup.day) : engine::Random::NextSeed();
    setup.closeCallChain = settings.closeCallChain;
    setup.startPlace = settings.startPlace ? static_cast<int>(*settings.startPlace) : -1;
    setup.heldWeather = settings.heldWeather ? static_cast<int>(*settings.heldWeather) : -1;
    return setup;
}

// A played run is recorded; a replayed one is driven by its recording, and
// the back key and focus leave it to the viewer.
void RecordOrReplay(ReplayPlayer* player, GameManager& gm, PlayerController& car) {
    if (player && player->pending()) {
        player->Attach(gm, *car.playerInput);
        return run_ui::BuildReplayPanel(gm, *player);
    }
    auto& recorder = car.gameObject().AddComponent<ReplayRecorder>();
    recorder.run = &gm;
    recorder.input = car.playerInput;
    recorder.setup = car.setup;
    gm.onRunEvent = [&recorder](RunEvent e) { recorder.Note(e); };
    recorder.onRecorded = [](RunReplay&& replay) {
        if (ReplayStore* store = ReplayStore::Find()) store->Keep(replay);
    };
    gm.gameObject().AddComponent<RunInterruptions>().gameManager = &gm;
    AddGhostOfBest(car.setup, gm);
}

// Missions met and achievements earned are told as they happen. A replay is a
// run already played: it tells and earns nothing.
void AddRunGoalNotices(GameManager& gm, const GameplaySettings& settings) {
    auto& missions = gm.gameObject().AddComponent<MissionNotices>();
    missions.run = &gm;
    missions.missions = &gm.missions;
    auto& watch = gm.gameObject().AddComponent<AchievementWatch>();
    watch.achievements = settings.achievements;
    watch.place = Notice::Place::kAboveTheRoad;
    watch.runSoFar = [&gm]() -> std::optional<MissionRun> {
        if (gm.settled()) return std::nullopt;
        return gm.RunSoFar();
    };
}

void BuildGameplayScene(GameplaySettings settings) {
    BuildPersistentManagersOnce();
    // The graphics level the player chose in the options, in force now.
    settings.quality = engine::CurrentQualityLevel();
    ReplayPlayer* player = ReplayPlayer::Find();
    const RunReplay* replay = player ? player->pending() : nullptr;
    settings.setup = replay ? replay->setup : StoredSetup(settings);
    settings.quality = settings.setup.quality;
    settings.roadSeed = settings.setup.roadSeed;
    // A replay shows the places and weather its run was driven through.
    settings.startPlace =
        settings.setup.startPlace < 0
            ? std::nullopt
            : std::optional(static_cast<content::Place>(settings.setup.startPlace));
    settings.heldWeather =
        settings.setup.heldWeather < 0
            ? std::nullopt
            : std::optional(static_cast<content::Weather>(settings.setup.heldWeather));
    settings.autopilot = settings.autopilot && !replay;
    engine::Random::Simulation().Seed(settings.setup.seed);
    const GameplayWorld world = BuildGameplayWorld(settings);
    const PlayerCar built = BuildPlayerCar(settings, world);
    PlayerController& car = built.controller;
    CameraController& chase = BuildChaseCamera(settings, built);
    AddPlacesAndWeather(settings, world, chase.transform());
    AddAmbience(settings, world, car, chase.transform());
    AddWindscreenDrops(settings, world, car, chase);
    GameManager& gm = BuildGameManager(settings, car, chase);
    BindRunRewards(gm, BuildRunInterface(gm, *car.playerInput));
    // The back key and focus loss pause, as on a phone.
    RecordOrReplay(player, gm, car);
    if (!replay) AddRunGoalNotices(gm, settings);
    TrafficPooling& traffic = BuildGameplayTraffic(
        settings.traffic, settings.quality, settings.setup.challenge() ? settings.setup.level : -1);
    PickupPooling& pickups = BuildGameplayPickups(settings);
    PickupPooling& stars = BuildChallengeScenery(settings, gm);
    pickups.traffic = stars.traffic = &traffic;   // both keep clear of the cars
    traffic.run = pickups.run = stars.run = &gm;  // all wait for the countdown
    traffic.setup = settings.setup;
    gm.onHorn = [&traffic, &car] { traffic.MakeWayFor(car.transform().position()); };
    AddWetRoad(settings, world, traffic, car, chase.transform());
    if (settings.autopilot) AddAutopilot(car, traffic, {&pickups, &stars});
}

}  // namespace

void RegisterGameplayScene(engine::Engine& engine, const GameplaySettings& settings) {
    engine.RegisterScene(SceneIndex::kGameplay, [settings] { BuildGameplayScene(settings); });
}

}  // namespace game
