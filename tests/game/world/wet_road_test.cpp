// A wet road's glints: the lamps ahead after dark, the traffic in front (its
// tail lamps, an oncoming car's headlamps) and the player's own, only while the
// road is wet and only as many as the quality keeps; and the spray the cars
// throw up.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "content/assembly/spray_object.hpp"
#include "content/places/spray.hpp"
#include "content/scenery/scenery_layout.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/base/run_status.hpp"
#include "game/base/tags.hpp"
#include "game/vehicle/damage_flash.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/rain_spray.hpp"
#include "game/world/skybox_blender.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "game/world/weather_cycle.hpp"
#include "game/world/wet_sheen.hpp"
#include "support/test_engine.hpp"

namespace game {
namespace {

using content::Weather;

engine::Prefab CarTemplate() {
    return {.name = "Car",
            .build = []() -> engine::GameObject& {
                engine::GameObject& root = engine::CreateObject("Car");
                root.SetTag(Tags::kTrafficCar);
                auto& body = root.AddComponent<engine::BoxCollider>();
                body.size = {1.8f, 1.5f, 4.0f};
                root.AddComponent<engine::Rigidbody>().isKinematic = true;
                root.AddComponent<DamageFlash>().playerBody = &engine::CreateObject("Body", &root);
                root.AddComponent<TrafficCar>().bodyCollider = &body;
                return root;
            },
            .position = {0.0, 0.0, -1000.0}};
}

class WetRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        e->AddService(std::make_unique<engine::Prefs>());
        engine::GameObject& camera = engine::CreateObject("Main Camera");
        camera.SetTag(Tags::kMainCamera);
        viewer = &camera.transform();
        viewer->SetPosition({0.0, 3.0, 0.0});
        traffic = &engine::CreateObject("Traffic").AddComponent<TrafficPooling>();
        traffic->run = &run;  // never started: the cars stay where the test puts them
        engine::GameObject& lane = engine::CreateObject("Lane");
        traffic->trafficLines.push_back(&lane.transform());
        for (int i = 0; i < 3; ++i) traffic->trafficCars.push_back({CarTemplate(), 1});
        weather = &engine::CreateObject("Weather").AddComponent<WeatherCycle>();
        weather->table.looks[static_cast<size_t>(Weather::Rain)].wetness = 1.0f;
        weather->viewer = viewer;
        weather->held = Weather::Rain;
        player = &engine::CreateObject("Player").transform();
        player->SetPosition({0.0, 0.0, 5.0});
        road = engine::Material::Create();
    }
    WetSheen& Build(int lamps, int cars) {
        sheen = &engine::CreateObject("Sheen").AddComponent<WetSheen>();
        sheen->lamps = lamps;
        sheen->cars = cars;
        sheen->road = road;
        sheen->weather = weather;
        sheen->viewer = viewer;
        sheen->traffic = traffic;
        sheen->player = player;
        sheen->lampLights = content::StreetLampLights();
        e->RunFrame();
        return *sheen;
    }
    // Cars ahead in our way, one oncoming, one behind the camera.
    void PlaceCars() {
        const auto& cars = traffic->pool();
        for (TrafficCar* car : cars) car->gameObject().SetActive(true);  // in play
        cars[0]->transform().SetPosition({1.75, 0.0, 30.0});
        cars[1]->transform().SetPosition({-1.75, 0.0, 12.0});
        cars[1]->transform().SetRotation(glm::angleAxis(glm::pi<float>(), engine::kUp));
        cars[1]->oppositeLane = true;
        cars[2]->transform().SetPosition({5.25, 0.0, -20.0});
    }
    std::vector<const engine::Light*> Lit() const {
        std::vector<const engine::Light*> lit;
        for (const engine::Light* l : sheen->Lights()) {
            if (l->intensity > 0.0f) lit.push_back(l);
        }
        std::ranges::sort(lit, {},
                          [](const engine::Light* l) { return l->transform().position().z; });
        return lit;
    }
    // A time of day whose sun is 1 by day, 0.9 in the evening and 0.55 by night.
    SkyboxBlender& TimeOfDay() {
        auto& blender = engine::CreateObject("Sky").AddComponent<SkyboxBlender>();
        blender.directionalLight = &engine::CreateObject("Sun").AddComponent<engine::Light>();
        blender._renderer = &engine::CreateObject("Dome").AddComponent<engine::MeshRenderer>();
        blender.dayMaterials = {engine::Material::Create(engine::Shader::Sky)};
        blender.eveningMaterials = {engine::Material::Create(engine::Shader::Sky)};
        blender.nightMaterials = {engine::Material::Create(engine::Shader::Sky)};
        blender._materials.resize(3);
        blender.dayLook = PhaseLook{.lightIntensity = 1.0f};
        blender.eveningLook = PhaseLook{.lightIntensity = 0.9f};
        blender.nightLook = PhaseLook{.lightIntensity = 0.55f};
        return blender;
    }

    testing_support::TestEngine e;
    RunStatus run;
    engine::Transform* viewer = nullptr;
    engine::Transform* player = nullptr;
    TrafficPooling* traffic = nullptr;
    WeatherCycle* weather = nullptr;
    std::shared_ptr<engine::Material> road;
    WetSheen* sheen = nullptr;
};

TEST_F(WetRoad, AtNightTheNearestLampsAheadAndTheCarsInFrontCatchTheWetRoad) {
    Build(2, 2);
    PlaceCars();
    e->RunFrame();
    EXPECT_FLOAT_EQ(road->GetFloat("_Gloss"), 1.0f);
    const std::vector<const engine::Light*> lit = Lit();
    ASSERT_EQ(lit.size(), 5u);  // two lamps, two cars, the player
    const std::vector<engine::Vec3> lamps = content::StreetLampLights();
    const engine::Vec3 firstLamp = *std::ranges::min_element(lamps, {}, &engine::Vec3::z);
    // By z: the player's tail, the first lamp, the oncoming car's front, the car ahead's tail, the
    // next lamp.
    EXPECT_NEAR(lit[0]->transform().position().z, 5.0 - 2.1, 1e-4);
    EXPECT_NEAR(lit[1]->transform().position().z, firstLamp.z, 1e-4);
    EXPECT_NEAR(lit[1]->transform().position().y, firstLamp.y, 1e-4);
    EXPECT_NEAR(lit[2]->transform().position().z, 12.0 - 2.0, 1e-4);
    EXPECT_GT(lit[2]->color.b, 0.8f);  // headlamps are white
    EXPECT_NEAR(lit[3]->transform().position().z, 30.0 - 2.0, 1e-4);
    EXPECT_LT(lit[3]->color.g, 0.3f);  // tail lamps red
    EXPECT_GT(lit[4]->transform().position().z, 30.0);
    for (const engine::Light* l : lit) EXPECT_EQ(l->type, engine::LightType::Point);
    // Further down the road, the lamps ahead move on with the camera.
    viewer->SetPosition({0.0, 3.0, 260.0});
    e->RunFrame();
    for (const engine::Light* l : Lit()) {
        if (l->transform().position().y > 5.0) {
            EXPECT_GT(l->transform().position().z, 260.0);
        }
    }
}

TEST_F(WetRoad, ADryRoadIsDullAndTheLowestQualityKeepsNoLights) {
    weather->held = Weather::Clear;
    Build(2, 2);
    PlaceCars();
    e->RunFrame();
    EXPECT_EQ(road->GetFloat("_Gloss"), 0.0f);
    EXPECT_TRUE(Lit().empty());
    engine::Destroy(sheen->gameObject());
    weather->held = Weather::Rain;
    Build(0, 0);
    e->RunFrame();
    EXPECT_EQ(road->GetFloat("_Gloss"), 0.0f);
    EXPECT_TRUE(sheen->Lights().empty());
}

TEST_F(WetRoad, TheLampsLightAfterDarkAndTheCarsShineBrighterThen) {
    SkyboxBlender& sky = TimeOfDay();
    Build(2, 1);
    sheen->timeOfDay = &sky;
    PlaceCars();
    e->RunFrame();
    EXPECT_FLOAT_EQ(sheen->Darkness(), 0.0f);
    EXPECT_EQ(Lit().size(), 2u);  // by day the car ahead and the player only
    const float dayTail = Lit().back()->intensity;
    sky.ChangeSkybox();
    sky.ChangeSkybox();
    e->RunFrame();
    EXPECT_FLOAT_EQ(sheen->Darkness(), 1.0f);
    EXPECT_EQ(Lit().size(), 4u);
    EXPECT_GT(Lit()[2]->intensity, dayTail);
}

// The player's car parked off the scene (its object inactive, so it runs
// nothing of its own), at a speed, and a spray pool of three.
class Spray : public WetRoad {
  protected:
    void SetUp() override {
        WetRoad::SetUp();
        engine::GameObject& car = engine::CreateObject("Player car");
        car.SetActive(false);
        car.transform().SetPosition({0.0, 0.0, 5.0});
        car.AddComponent<engine::BoxCollider>().size = {2.0f, 1.3f, 4.4f};
        driver = &car.AddComponent<PlayerController>();
        driver->currentSpeed = 30.0f;
        objects = content::BuildSprayObjects(3);
        spray = &objects.root->AddComponent<RainSpray>();
        spray->sprays = objects.sprays;
        spray->material = objects.material;
        spray->weather = weather;
        spray->viewer = viewer;
        spray->traffic = traffic;
        spray->player = driver;
        weather->table.changeSeconds = 0.0f;  // a change of weather at once
        e->RunFrame();                        // the traffic pool fills
        PlaceCars();
    }
    std::vector<engine::Transform*> Thrown() const {
        std::vector<engine::Transform*> out;
        for (engine::MeshRenderer* r : objects.sprays) {
            if (r->gameObject().activeSelf()) out.push_back(&r->transform());
        }
        return out;
    }
    PlayerController* driver = nullptr;
    content::SprayObjects objects;
    RainSpray* spray = nullptr;
};

TEST_F(Spray, OnAWetRoadThePlayerAndTheNearestCarsThrowSprayFromTheirTails) {
    for (TrafficCar* car : traffic->pool()) {
        car->speed = 15.0f;
        car->immobilized = true;  // keeps the speed given
    }
    traffic->pool()[0]->speed = 0.0f;  // the car 30 m ahead stands: it throws none
    e->RunFrame();
    const std::vector<engine::Transform*> thrown = Thrown();
    ASSERT_EQ(thrown.size(),
              2u);  // the player's and the oncoming car's; the one behind is too far back
    EXPECT_NEAR(thrown[0]->position().z, 5.0 - 2.2, 1e-4);
    EXPECT_NEAR(thrown[0]->localScale().x, 2.0f / content::kSprayCarWidth_m, 1e-4f);
    EXPECT_NEAR(thrown[0]->localScale().z, 1.0f, 0.1f);  // full speed, give or take its billow
    // The oncoming car's tail is on its far side, the spray trailing away from us.
    EXPECT_NEAR(thrown[1]->position().z, traffic->pool()[1]->transform().position().z + 2.0, 1e-4);
    EXPECT_LT(thrown[1]->forward().z, 0.0f);
    EXPECT_NEAR(thrown[1]->localScale().z, 0.5f, 0.06f);  // half speed, half as long
    EXPECT_NEAR(objects.material->color.a, spray->alpha, 1e-5f);
}

TEST_F(Spray, ADryRoadThrowsNoneAndADryingOneLess) {
    WeatherLook& rain = weather->table.looks[static_cast<size_t>(Weather::Rain)];
    rain.wetness = 0.0f;
    e->RunFrame();
    EXPECT_TRUE(Thrown().empty());
    rain.wetness = 0.4f;
    e->RunFrame();
    EXPECT_FALSE(Thrown().empty());
    EXPECT_NEAR(objects.material->color.a, 0.4f * spray->alpha, 1e-5f);
}

}  // namespace
}  // namespace game
