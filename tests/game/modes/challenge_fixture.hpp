#pragma once
// A challenge run without the world: the player car of the run fixture, the
// real run interface with its challenge panel, and the GameManager's own
// countdown, which shows the panel one second after "GO!". The finish line
// is a bare "Finish" volume across the car's path; the stars are an empty
// object the level shows.
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/ads/ad_managers_setup.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/tags.hpp"
#include "game/modes/challenges.hpp"
#include "game/run/run_fixture.hpp"
#include "game/scenes/run/run_interface.hpp"
#include "sdk/ad_networks_setup.hpp"

namespace challenge_fixture {

using namespace run_fixture;

// Where the bare finish volume stands ahead of the car's start.
inline constexpr double kFinishZ_m = 60.0;

struct Profile {
    int mode = GameMode::kChallenge;
    int currentLevel = 0;
    int tempCurrentLevel = 0;
    int levelReached = 0;
};

class ChallengeRun : public RunFixture {
  protected:
    void Start(Profile p) {
        profile = p;
        Build();
        {
            Engine::BuildScope scope(*e);
            BuildRunInterface(*gm, *playerInput);
            gm->cameraController = cameraController;
            gm->bodyCollider = body;
            gm->_rigidbody = rigidbody;
            gm->_mainCamera = camera;
            challenges = gm->challenges->GetComponent<Challenges>();
            challenges->playerController = car;
            challenges->run = gm;
            challenges->setup = gm->setup;
            challenges->starPickup = &CreateObject("Stars");
            challenges->starPickup->SetActive(false);
            challenges->finishLine = &FinishVolume();
            for (int i = 0; i < kChallengeLevelCount; ++i) {
                challenges->descriptions.push_back({"Level " + std::to_string(i) + " goal"});
            }
        }
        gm->SetEnabled(true);
    }

    void BeforeBuild() override {
        e->AddService(std::make_unique<UiSystem>(UiSystem::Options{.draw = false}));
        e->AddService(std::make_unique<PhysicsWorld>());
        sdk::AdSettings ads;
        ads.fill = sdk::FillMode::Never;
        sdk::InstallAdNetworks(*e, ads, 1);
        e->RegisterScene(0, [] { BuildAdManagers(toml::table{}); });
        e->LoadSceneNow(0);
        prefs->SetInt(ProfileKeys::CurrentMode, profile.mode);
        prefs->SetInt(ProfileKeys::CurrentLevel, profile.currentLevel);
        prefs->SetInt(ProfileKeys::TempCurrentLevel, profile.tempCurrentLevel);
        prefs->SetInt(ProfileKeys::LevelReached, profile.levelReached);
    }

    GameObject& FinishVolume() {
        GameObject& line = CreateObject("FinishLine");
        line.transform().SetPosition({0.0, 0.0, kFinishZ_m});
        GameObject& gate = CreateObject("Finish", &line);
        gate.SetTag(Tags::kFinish);
        auto& box = gate.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {30.0f, 6.0f, 2.0f};
        line.SetActive(false);
        return line;
    }

    // Frames until the challenge panel first acts (one second after "GO!").
    void UntilPanelShows() {
        for (int i = 0; i < 1000 && !gm->challenges->activeInHierarchy(); ++i) e->RunFrame();
        ASSERT_TRUE(gm->challenges->activeInHierarchy());
        e->RunFrame();  // the panel's first frame: its start, then its first check
    }

    // The car's figures held where a case puts them: it keeps its place.
    void HoldCar() { car->SetEnabled(false); }

    // Frames until the run ends or `seconds` of game time have gone.
    float RunUntilOver(float seconds) {
        float t = 0.0f;
        while (!gm->gameOver && t < seconds) {
            e->RunFrame();
            t += Time::deltaTime();
        }
        return t;
    }

    std::string reason() const { return gm->gameOver ? gm->beforeReasonText->text : ""; }

    Profile profile;
    Challenges* challenges = nullptr;
};

}  // namespace challenge_fixture
