// Rain on the windscreen: drops land on the glass only while it rains, run
// down it at rest and are blown up it at speed, hide when the glass is out of
// view, and take their places from their own seed, not the run's.
#include "game/world/windscreen_drops.hpp"

#include <gtest/gtest.h>

#include "content/assembly/raindrops_object.hpp"
#include "engine/core/random.hpp"
#include "game/world/weather_cycle.hpp"
#include "support/test_engine.hpp"

namespace game {
namespace {

using content::Weather;

class Windscreen : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Transform& viewer = engine::CreateObject("Camera").transform();
        weather = &engine::CreateObject("Weather").AddComponent<WeatherCycle>();
        weather->table.looks[static_cast<size_t>(Weather::Rain)].rain = 1.0f;
        weather->viewer = &viewer;
        weather->held = Weather::Rain;
        objects = content::BuildRaindropObjects(10, &engine::CreateObject("Glass"));
        drops = &objects.root->AddComponent<WindscreenDrops>();
        drops->drops = objects.drops;
        drops->material = objects.material;
        drops->weather = weather;
        drops->seed = 7;
    }
    int Shown() const {
        int shown = 0;
        for (const engine::MeshRenderer* d : objects.drops) shown += d->gameObject().activeSelf();
        return shown;
    }

    testing_support::TestEngine e;
    WeatherCycle* weather = nullptr;
    content::RaindropObjects objects;
    WindscreenDrops* drops = nullptr;
};

TEST_F(Windscreen, InRainDropsLandOnTheGlassAndOnlyWhileItIsInView) {
    engine::Random::InitState(42);
    const float expected = engine::Random::Value();
    engine::Random::InitState(42);
    e.RunSeconds(4.0);  // every drop has dried and landed again at least once
    EXPECT_EQ(Shown(), 10);
    for (size_t i = 0; i < objects.drops.size(); ++i) {
        const engine::Vec2 at = drops->PlaceOf(i);
        EXPECT_LE(std::fabs(at.x), drops->halfWidth_m) << i;
        EXPECT_GE(at.y, drops->bottom_m) << i;
        EXPECT_LE(at.y, drops->top_m) << i;
    }
    EXPECT_EQ(engine::Random::Value(), expected);  // the run's random numbers never moved
    EXPECT_GT(objects.material->color.a, 0.5f);
    bool inView = false;
    drops->inView = [&inView] { return inView; };
    e->RunFrame();
    EXPECT_EQ(Shown(), 0);
    inView = true;
    e->RunFrame();
    EXPECT_EQ(Shown(), 10);
}

TEST_F(Windscreen, NoRainNoDrops) {
    weather->held = Weather::Clear;
    e.RunSeconds(1.0);
    EXPECT_EQ(Shown(), 0);
}

TEST(WindscreenDrift, DropsRunDownAtRestAndAreBlownUpAndApartAtSpeed) {
    const engine::Vec2 left(-0.4f, 0.1f);
    EXPECT_LT(WindscreenDrops::Drift(left, 0.0f, 30.0f).y, 0.0f);
    EXPECT_EQ(WindscreenDrops::Drift(left, 0.0f, 30.0f).x, 0.0f);
    const engine::Vec2 blown = WindscreenDrops::Drift(left, 30.0f, 30.0f);
    EXPECT_GT(blown.y, 0.2f);
    EXPECT_LT(blown.x, 0.0f);  // outwards, to the left
    EXPECT_GT(WindscreenDrops::Drift({0.4f, 0.1f}, 30.0f, 30.0f).x, 0.0f);
    EXPECT_GT(blown.y, WindscreenDrops::Drift(left, 15.0f, 30.0f).y);
}

}  // namespace
}  // namespace game
