/*
 * Builds a scene just large enough for the car to drive and its manager to follow the run, and
 * gives tests plain pointers to the parts. Build installs the services, calls BeforeBuild, then
 * registers and loads scene 2, which runs BuildScene: sound first, then the car with its bodies,
 * the camera, the disabled manager and last FurnishScene. The pointers stay null until Build has
 * run, so a derived fixture calls it before touching them, as Run does in SetUp.
 */
#pragma once
// A small run without the full scene: the player car with its input, a chase
// camera, one car body, the audio manager and a GameManager holding the
// labels the driving model refreshes. The GameManager's own start (countdown,
// ads) is left out unless a test enables it.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/device.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/base/tags.hpp"
#include "game/modes/stored_run_setup.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/revive.hpp"
#include "game/util/audio_manager.hpp"
#include "game/vehicle/camera_controller.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_fx.hpp"
#include "game/vehicle/player_input.hpp"
#include "support/test_engine.hpp"

namespace run_fixture {

using namespace engine;
using namespace game;

// A clip of one repeated sample value at 8000 samples a second on one channel; 0.3 s gives 2400
// samples.
inline std::shared_ptr<const AudioClip> Tone(const std::string& name, float seconds = 2.0f) {
    std::vector<int16_t> samples(static_cast<size_t>(8000 * seconds), 800);
    return std::make_shared<AudioClip>(name, 8000, 1, std::move(samples));
}

// An Euler angle as a signed value (the transform reports 0..360).
inline float SignedAngle(float degrees) {
    // 350 becomes -10, while 180 itself stays 180, so for 0..360 the result lies above -180 and up
    // to 180.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// The machine the run pretends to be on, passed to Device as overrides. Inside this namespace the
// name hides the game's own RunSetup, the type StoredRunSetup returns, so the setup fields of the
// car and the manager are not of this type.
struct RunSetup {
    int memoryMb = 4096;
    RuntimePlatform platform = RuntimePlatform::Desktop;
};

class RunFixture : public ::testing::Test {
  protected:
    void Build(RunSetup setup = {}) {
        e->AddService(std::make_unique<Device>(
            DeviceOverrides{.platform = setup.platform, .systemMemoryMb = setup.memoryMb}));
        prefs = &e->AddService(std::make_unique<Prefs>());
        audio = &e->AddService(std::make_unique<AudioSystem>(AudioSettings{.openDevice = false}));
        input = &e->AddService(std::make_unique<InputSystem>(*e));
        // prefs must exist by now, since overrides write the profile here, and the scene must not:
        // BuildScene reads the stored choices while it creates the car.
        BeforeBuild();
        e->RegisterScene(2, [this] { BuildScene(); });
        e->LoadSceneNow(2);
    }

    // Profile keys a test wants in place when the car is created.
    virtual void BeforeBuild() {}
    // Scene content a test adds once the car, camera and manager exist, before they wake.
    virtual void FurnishScene() {}

    UIController& Button(const std::string& name) {
        return CreateObject(name).AddComponent<UIController>();
    }

    Text& Label(const std::string& name) {
        GameObject& o = CreateObject(name);
        return o.AddComponent<Text>();
    }

    Canvas& Panel(const std::string& name) { return CreateObject(name).AddComponent<Canvas>(); }

    void BuildAudio() {
        GameObject& o = CreateObject("AudioManager");
        audioManager = &o.AddComponent<AudioManager>();
        AudioManager& m = *audioManager;
        for (const char* n : {"RaceStart", "ForwardButton", "BackButton", "CoinReceived", "Gear",
                              "CloseCall", "Hit0"}) {
            m.sfxSounds.push_back({n, Tone(n, 0.3f)});
        }
        m.musicSounds = {{"Gameplay", Tone("Gameplay", 30.0f)}};
        m.engineSounds = {{"Exhaust", Tone("Exhaust")}};
        m.nosSounds = {{"NitroLoop", Tone("NitroLoop")}};
        m.brakeSounds = {{"Brake", Tone("Brake")}};
        m.asphaltSkidSounds = {{"AsphaltSkid", Tone("AsphaltSkid")}};
        // The list holds the addresses of the manager's own pointers, so the loop can both fill
        // them in and tell them apart. All of these sources loop except the one for single
        // effects.
        for (AudioSource** s : {&m.musicSource, &m.sfxSource, &m.nosSource, &m.brakeSource,
                                &m.engineSource, &m.asphaltSkidSource}) {
            *s = &o.AddComponent<AudioSource>();
            (*s)->loop = s != &m.sfxSource;
        }
    }

    // Makes one car body under carObject with the parts PlayerFx refers to. The bodies share one
    // layout and differ only in the index in their name.
    PlayerFx& BuildBody(GameObject& carObject, int index) {
        GameObject& carBody = CreateObject("Body" + std::to_string(index), &carObject);
        auto& fx = carBody.AddComponent<PlayerFx>();
        fx.hoodPivot = &CreateObject("Hood", &carBody).transform();
        fx.hoodPivot->SetLocalPosition({0.0, 1.2, 0.5});
        CreateObject("Paint", &carBody).AddComponent<MeshRenderer>();
        fx.goldenParticleEffect = &CreateObject("Golden", &carBody);
        fx.flames = {&CreateObject("Flame", &carBody)};
        fx.nosBodies = {&CreateObject("NosBody", &carBody)};
        fx.brakeLights = {&CreateObject("BrakeLamp", &carBody)};
        for (const char* side : {"SkidLeft", "SkidRight"}) {
            fx.skidmarks.push_back(&CreateObject(side, &carBody).AddComponent<TrailRenderer>());
        }
        auto& gear = CreateObject("GearBurst", &carBody).AddComponent<ParticleSystem>();
        gear.playOnAwake = false;
        fx.gearVFX = {&gear};
        // A recipe, not an object: the spark is made when build is called, and it neither starts
        // on its own nor loops.
        fx.contactSparkle = {.name = "Spark", .build = []() -> GameObject& {
                                 GameObject& spark = CreateObject("Spark");
                                 auto& p = spark.AddComponent<ParticleSystem>();
                                 p.playOnAwake = false;
                                 p.loop = false;
                                 return spark;
                             }};
        // These effects start switched off, so a test that finds one active knows the run has
        // turned it on.
        for (GameObject* o :
             {fx.goldenParticleEffect, fx.flames[0], fx.nosBodies[0], fx.brakeLights[0]}) {
            o->SetActive(false);
        }
        return fx;
    }

    void BuildScene() {
        BuildAudio();
        GameObject& carObject = CreateObject("PlayerCar");
        carObject.SetTag(game::Tags::kPlayer);
        car = &carObject.AddComponent<PlayerController>();
        playerInput = &carObject.AddComponent<PlayerInput>();
        playerInput->left = &Button("Left");
        playerInput->right = &Button("Right");
        playerInput->nos = &Button("Nos");
        playerInput->nos2 = &Button("Nos2");
        playerInput->brake = &Button("Brake");
        playerInput->brake2 = &Button("Brake2");
        car->playerInput = playerInput;
        car->minSpeed = 20.0f;
        car->acceleration = 5.0f;
        car->nosAcceleration = 15.0f;
        car->steerSpeed = 6.0f;
        for (int i = 0; i < 3; ++i) car->playerFxes.push_back(&BuildBody(carObject, i));
        // Must follow the loop above: the number of bodies is passed as the number of cars, so
        // with three bodies a stored car outside 0 to 2 becomes car 0.
        car->setup = StoredRunSetup(static_cast<int>(car->playerFxes.size()));
        body = &carObject.AddComponent<BoxCollider>();
        rigidbody = &carObject.AddComponent<Rigidbody>();

        GameObject& cameraObject = CreateObject("Main Camera");
        cameraObject.SetTag(game::Tags::kMainCamera);
        camera = &cameraObject.AddComponent<Camera>();
        cameraController = &cameraObject.AddComponent<CameraController>();
        cameraController->playerCar = &carObject.transform();
        cameraController->tpsCam = &CreateObject("TpsAnchor", &carObject).transform();
        cameraController->tpsCam->SetLocalPosition({0.0, 2.4, -6.0});

        GameObject& managerObject = CreateObject("GameManager");
        gm = &managerObject.AddComponent<GameManager>();
        // The car and the manager get the same setup, read once, so they start out agreeing on
        // mode and level; the next two lines link them to each other.
        gm->setup = car->setup;
        gm->playerController = car;
        car->run = gm;
        gm->speedText = &Label("Speed");
        gm->distanceText = &Label("Distance");
        gm->scoreText = &Label("Score");
        gm->SetEnabled(false);  // its scene start (countdown, ads) is tested apart
        FurnishScene();
    }

    // Holds a hold button as a finger would, from the next frame on.
    static void Hold(UIController& b) { b.OnPointerDown(); }
    static void Release(UIController& b) { b.OnPointerUp(); }

    // A fixed step, so 50 frames are one second and frame counts in tests translate directly into
    // time.
    testing_support::TestEngine e{1.0 / 50.0};
    // Borrowed pointers: the engine owns the services and the scene its components, so tests must
    // not delete them, and those into scene 2 are of no use after another scene replaces it.
    Prefs* prefs = nullptr;
    AudioSystem* audio = nullptr;
    InputSystem* input = nullptr;
    AudioManager* audioManager = nullptr;
    PlayerController* car = nullptr;
    PlayerInput* playerInput = nullptr;
    CameraController* cameraController = nullptr;
    Camera* camera = nullptr;
    GameManager* gm = nullptr;
    BoxCollider* body = nullptr;
    Rigidbody* rigidbody = nullptr;
};

}  // namespace run_fixture
