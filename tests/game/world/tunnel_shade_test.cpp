// Inside a tunnel: the sun shut out and the lamps' light in its place, the
// day back at the far mouth, and no rain under the roof.
#include "game/world/tunnel_shade.hpp"

#include <gtest/gtest.h>

#include "content/assembly/precipitation_object.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_settings.hpp"
#include "game/world/precipitation_fall.hpp"
#include "game/world/weather_cycle.hpp"
#include "support/test_engine.hpp"

namespace game {
namespace {

using content::Place;

class InATunnel : public ::testing::Test {
  protected:
    void SetUp() override {
        viewer = &engine::CreateObject("Camera").transform();
        sun = &engine::CreateObject("Sun").AddComponent<engine::Light>();
        shade = &engine::CreateObject("Tunnels").AddComponent<TunnelShade>();
        // A tunnel from 400 m to 600 m.
        shade->route = PlaceRoute::OnePlace(Place::Mountains, {Place::Mountains, 4, 2, 9});
        shade->viewer = viewer;
        shade->sun = sun;
        engine::RenderSettings::Current().ambientEquatorColor = {0.2f, 0.2f, 0.2f, 1.0f};
    }

    // The frame at `z`, the sun set to full strength first as the air sets it.
    void At(double z) {
        viewer->SetPosition({0.0, 2.5, z});
        sun->intensity = 1.2f;
        engine->RunFrame();
    }

    testing_support::TestEngine engine;
    engine::Transform* viewer = nullptr;
    engine::Light* sun = nullptr;
    TunnelShade* shade = nullptr;
};

TEST_F(InATunnel, TheSunFadesInAtTheMouthAndTheLampsLightTheMiddle) {
    struct Case {
        double z;
        float cover;
    };
    const Case cases[] = {{300.0, 0.0f}, {399.0, 0.0f}, {410.0, 0.4f}, {425.0, 1.0f},
                          {500.0, 1.0f}, {590.0, 0.4f}, {601.0, 0.0f}, {1400.0, 1.0f}};
    for (const Case& c : cases) {
        At(c.z);
        EXPECT_NEAR(shade->Cover(), c.cover, 1e-4f) << "at " << c.z;
        EXPECT_NEAR(sun->intensity, 1.2f * (1.0f - c.cover), 1e-4f) << "at " << c.z;
        // Lamps of 0.5 over an ambient of 0.2: two and a half times as bright.
        EXPECT_NEAR(engine::RenderSettings::Current().ambientIntensity, 1.0f + 1.5f * c.cover,
                    1e-4f)
            << "at " << c.z;
    }
}

// With nobody else setting the sun, a frame does not dim it again.
TEST_F(InATunnel, TheSunIsDimmedOnceNotFrameByFrame) {
    viewer->SetPosition({0.0, 2.5, 410.0});
    sun->intensity = 1.0f;
    engine->RunFrame();
    engine->RunFrame();
    engine->RunFrame();
    EXPECT_NEAR(sun->intensity, 0.6f, 1e-4f);
    viewer->SetPosition({0.0, 2.5, 300.0});
    engine->RunFrame();
    EXPECT_NEAR(sun->intensity, 1.0f, 1e-4f);
}

TEST_F(InATunnel, NoRainFallsUnderTheRoof) {
    auto& weather = engine::CreateObject("Weather").AddComponent<WeatherCycle>();
    weather.table.looks[static_cast<size_t>(content::Weather::Rain)] = {.rain = 1.0f};
    weather.held = content::Weather::Rain;
    weather.viewer = viewer;
    weather.route = shade->route;
    const content::PrecipitationObject falls = content::BuildPrecipitationObject(1);
    auto& fall = falls.root->AddComponent<PrecipitationFall>();
    fall.rain = falls.rain;
    fall.snow = falls.snow;
    fall.viewer = viewer;
    fall.weather = &weather;
    fall.tunnels = shade;
    At(300.0);
    EXPECT_TRUE(falls.rain->gameObject().activeSelf());
    At(500.0);
    EXPECT_FALSE(falls.rain->gameObject().activeSelf());
    At(700.0);
    EXPECT_TRUE(falls.rain->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
