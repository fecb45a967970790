// The weather: what is drawn where, how it turns from one into the next, what
// it does to the scene, and that it never touches the run's random numbers.
#include "game/world/weather_cycle.hpp"

#include <gtest/gtest.h>

#include <map>

#include "content/assembly/precipitation_object.hpp"
#include "engine/core/data_file.hpp"
#include "engine/core/random.hpp"
#include "game/world/precipitation_fall.hpp"
#include "game/world/weather_data.hpp"
#include "support/test_engine.hpp"

namespace game {
namespace {

using content::Place;
using content::Weather;

// Checks WeatherCycle two ways: by calling Pick directly on the shipped table, and by moving a
// camera along z and reading Current and Look after frames have run. The camera's z decides the
// place on a route of 100 m chunks, the place's odds decide the weather, and the look turns
// towards it over changeSeconds. PrecipitationFall reads the same cycle to show or hide its rain.
// The data test sends TOML text through the range check into the same WeatherTable type that the
// cycle uses.
WeatherTable ShippedTable() {
    return ReadWeatherData(
        engine::ParseDataFile(LANESHIFT_SOURCE_DIR "/assets/data/weather.toml").table);
}

TEST(WeatherCycle, EachPlaceDrawsOnlyTheWeathersItHasOddsFor) {
    const WeatherTable table = ShippedTable();
    std::map<Place, std::map<Weather, int>> drawn;
    for (int p = 0; p < content::kPlaceCount; ++p) {
        for (int draw = 0; draw < 400; ++draw) {
            // The last two arguments form a different pair for each of the 400 draws: draw 0 gives
            // (0, 0), draw 8 gives (1, 1) and draw 399 gives (0, 57).
            ++drawn[static_cast<Place>(p)]
                   [WeatherCycle::Pick(table, static_cast<Place>(p), 9, draw % 7, draw / 7)];
        }
    }
    // The size is read before any weather is looked up here, because operator[] on a map adds an
    // entry for a missing key and would raise the count.
    EXPECT_EQ(drawn[Place::Desert].size(), 1u);  // the desert is always clear
    EXPECT_EQ(drawn[Place::Desert][Weather::Clear], 400);
    // count() looks without inserting, so it tells a weather that was never drawn from one that
    // was.
    EXPECT_EQ(drawn[Place::Countryside].count(Weather::Snow), 0u);
    EXPECT_GT(drawn[Place::Mountains][Weather::Snow], drawn[Place::Mountains][Weather::Fog]);
    EXPECT_GT(drawn[Place::Countryside][Weather::Rain], 60);
    EXPECT_GT(drawn[Place::Countryside][Weather::Clear], drawn[Place::Countryside][Weather::Rain]);
    // The same draw gives the same weather, another seed another sequence.
    int differs = 0;
    for (int leg = 0; leg < 50; ++leg) {
        EXPECT_EQ(WeatherCycle::Pick(table, Place::City, 9, 2, leg),
                  WeatherCycle::Pick(table, Place::City, 9, 2, leg));
        // Adds 1 for each leg on which seeds 9 and 10 disagree. With so few weathers two seeds
        // often agree by chance, so more than 5 of the 50 legs is enough.
        differs += WeatherCycle::Pick(table, Place::City, 9, 2, leg) !=
                   WeatherCycle::Pick(table, Place::City, 10, 2, leg);
    }
    EXPECT_GT(differs, 5);
}

// A cycle on a short route with a camera the tests move by hand. SetUp runs no frame, so a test
// can still change the odds, hold a weather or place the camera before the cycle first updates.
// The raw pointers refer to objects made through the engine and are not owned here.
class WeatherRun : public ::testing::Test {
  protected:
    void SetUp() override {
        viewer = &engine::CreateObject("Camera").transform();
        cycle = &engine::CreateObject("Weather").AddComponent<WeatherCycle>();
        // Half fog scale against the clear look's 1 gives the turn between them a midpoint of 0.75
        // that can be checked. The members not named keep their default values.
        cycle->table.looks[static_cast<size_t>(Weather::Rain)] = {
            .fogScale = 0.5f, .wetness = 1.0f, .rain = 1.0f};
        cycle->table.changeSeconds = 2.0f;
        // With a pitch of 100 m, the countryside covers z from 0 to 300 and the coast 300 to 600.
        // The route then repeats, so 650 is countryside again and 950 is coast.
        cycle->route = PlaceRoute({{Place::Countryside, 3}, {Place::Coast, 3}}, 1);
        cycle->viewer = viewer;
        cycle->chunkPitch_m = 100.0f;
    }
    // Rain in the coast, clear in the countryside.
    void RainOnTheCoast() {
        // The second entry is rain. As the only odds above 0 it is certain to be drawn, whatever
        // the seed.
        cycle->table.odds[static_cast<size_t>(Place::Coast)] = {0.0f, 1.0f, 0.0f, 0.0f};
    }

    // The member shares its name with the namespace. That works because a name in front of :: is
    // looked up only among namespaces and types, so engine:: still means the namespace.
    testing_support::TestEngine engine;
    engine::Transform* viewer = nullptr;
    WeatherCycle* cycle = nullptr;
};

TEST_F(WeatherRun, ANewPlaceBringsItsWeatherGraduallyAndTheRunOpensInItsOwn) {
    RainOnTheCoast();
    viewer->SetPosition({0.0, 3.0, 350.0});  // in the coast from the start
    engine->RunFrame();
    EXPECT_EQ(cycle->Current(), Weather::Rain);
    EXPECT_FLOAT_EQ(cycle->Look().rain, 1.0f);  // no turn at the start

    // 650 is 50 m into the second lap, so the place changes between two frames and a turn from
    // rain to clear begins.
    viewer->SetPosition({0.0, 3.0, 650.0});  // the countryside again: the next lap
    engine->RunFrame();
    EXPECT_EQ(cycle->Current(), Weather::Clear);
    // One frame is a small part of the 2 s turn, so the rain has hardly eased although Current
    // already names the new weather.
    EXPECT_GT(cycle->Look().rain, 0.9f);
    // Half of the 2 s turn: rain goes from 1 to 0.5 and fog scale from 0.5 to 0.75. The tolerance
    // allows for the frame already run.
    engine.RunSeconds(1.0);
    EXPECT_NEAR(cycle->Look().rain, 0.5f, 0.05f);
    EXPECT_NEAR(cycle->Look().fogScale, 0.75f, 0.05f);
    // 2.1 s in all, past the end of the turn, so the look must now equal the clear one rather than
    // come near it.
    engine.RunSeconds(1.1);
    EXPECT_FLOAT_EQ(cycle->Look().rain, 0.0f);
    EXPECT_FLOAT_EQ(cycle->Look().fogScale, 1.0f);
}

TEST_F(WeatherRun, AHeldWeatherStaysWhereverTheRoadGoes) {
    cycle->held = Weather::Rain;
    // These positions alternate between countryside and coast over two laps.
    for (double z : {50.0, 350.0, 650.0, 950.0}) {
        viewer->SetPosition({0.0, 3.0, z});
        // Longer than the 2 s turn, so a change wrongly begun at this place would have shown in
        // full by now.
        engine.RunSeconds(2.5);
        EXPECT_EQ(cycle->Current(), Weather::Rain) << z;
        EXPECT_FLOAT_EQ(cycle->Look().rain, 1.0f) << z;
    }
}

// Weather is a look: however often it changes, the run's random numbers do not move.
TEST_F(WeatherRun, ChangingWeatherDrawsNothingFromTheGamesRandomNumbers) {
    RainOnTheCoast();
    engine::Random::InitState(42);
    const float expected = engine::Random::Value();
    // Seeding again rewinds the sequence to just before the expected value. A single draw by the
    // cycle would shift it, and the comparison after the loop would then see a later number.
    engine::Random::InitState(42);
    // 60 frames over five laps of 600 m, which cross from one place to the other nine times.
    for (double z = 0.0; z < 3000.0; z += 50.0) {
        viewer->SetPosition({0.0, 3.0, z});
        engine->RunFrame();
    }
    EXPECT_EQ(engine::Random::Value(), expected);
}

TEST_F(WeatherRun, RainFallsAroundTheCameraOnlyWhileItRains) {
    RainOnTheCoast();
    const content::PrecipitationObject falls = content::BuildPrecipitationObject(1);
    auto& fall = falls.root->AddComponent<PrecipitationFall>();
    fall.rain = falls.rain;
    fall.snow = falls.snow;
    fall.viewer = viewer;
    fall.weather = cycle;
    viewer->SetPosition({1.5, 3.0, 50.0});
    engine->RunFrame();
    EXPECT_FALSE(falls.rain->gameObject().activeSelf());
    viewer->SetPosition({1.5, 3.0, 350.0});
    // The first frame opened in clear weather, so the rain has to turn in. 3 s covers the whole 2
    // s change.
    engine.RunSeconds(3.0);
    EXPECT_TRUE(falls.rain->gameObject().activeSelf());
    EXPECT_FALSE(falls.snow->gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(falls.root->transform().position().z, 350.0);
    EXPECT_GT(falls.rain->material().color.a, 0.2f);
    // It falls: the streaks move down from frame to frame.
    const double before = falls.rain->transform().localPosition().y;
    engine->RunFrame();
    EXPECT_NE(falls.rain->transform().localPosition().y, before);
}

// As a launch reads the file: its numbers checked against their ranges first.
WeatherTable ReadChecked(const std::string& text) {
    return ReadWeatherData(engine::CheckedData(engine::ParseDataText(text, kWeatherDataFile),
                                               kWeatherDataFile, WeatherDataRanges()));
}

TEST(WeatherData, AValueOutsideItsRangeStopsTheLaunchNamingIt) {
    struct Bad {
        // EXPECT_EXIT searches the error output for this text as a regular expression, so a case
        // may give only part of the message.
        const char* text;
        const char* message;
    };
    const Bad kCases[] = {
        {"change_seconds = 0.4", "weather.toml:1: change_seconds is 0.4, outside 0.5 to 60"},
        {"[odds.coast]\nrain = -1", "weather.toml:2: odds.coast.rain is -1, outside 0 to 100"},
        {"[odds.coast]\nrain = 101", "rain is 101, outside 0 to 100"},
        {"[odds.city]\nclear = 0", "weather.toml:1: city has no weather with odds above 0"},
        {"[look.rain]\nwetness = 1.5", "weather.toml:2: look.rain.wetness is 1.5, outside 0 to 1"},
        {"[look.fog]\nfog_scale = nan", "fog_scale is nan, outside 0.2 to 1.5"},
        {"[look.snow]\nlight_scale = 0.2", "light_scale is 0.2, outside 0.3 to 1.5"},
        {"[look.fog]\nsky_veil = \"grey\"", "sky_veil should be a number"},
        {"[look.fog]\nhaze = 0.5", "look.fog.haze is a number the game does not read"},
    };
    // Each read runs in a child process, so its exit ends only that child and the loop goes on to
    // the next case.
    for (const Bad& c : kCases) {
        EXPECT_EXIT(ReadChecked(c.text), ::testing::ExitedWithCode(1), c.message) << c.text;
    }
    // The limits themselves are allowed: 60 is the top for change_seconds, 100 for odds and 0.2
    // the bottom for fog_scale.
    const WeatherTable edge = ReadChecked(
        "change_seconds = 60\n[odds.city]\nfog = 100\n[look.fog]\nfog_scale = 0.2\nsky_veil = 1");
    EXPECT_FLOAT_EQ(edge.changeSeconds, 60.0f);
    EXPECT_EQ(WeatherCycle::Pick(edge, Place::City, 1, 0, 0), Weather::Fog);
    const WeatherLook& fog = edge.looks[static_cast<size_t>(Weather::Fog)];
    EXPECT_FLOAT_EQ(fog.fogScale, 0.2f);
    EXPECT_FLOAT_EQ(fog.skyVeil, 1.0f);
    EXPECT_FLOAT_EQ(fog.lightScale, WeatherLook{}.lightScale)
        << "a missing key keeps the clear look's";
}

}  // namespace
}  // namespace game
