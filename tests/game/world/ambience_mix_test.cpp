// The ambience under the engine: which layers each place and weather brings,
// how they fade across a change of place and of weather, and the tyres on a
// wet road.
#include "game/world/ambience_mix.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/core/data_file.hpp"
#include "game/util/audio_manager.hpp"
#include "game/world/weather_data.hpp"
#include "support/test_engine.hpp"

namespace game {
namespace {

using content::AmbienceLayer;
using content::Place;
using content::Weather;

// Reads the shipped table from the source tree, so the tests below take their expected levels from
// it where they can, and retuning a level needn't break them.
WeatherTable ShippedTable() {
    return ReadWeatherData(
        engine::ParseDataFile(LANESHIFT_SOURCE_DIR "/assets/data/weather.toml").table);
}

float Level(const AmbienceLevels& levels, AmbienceLayer layer) {
    return levels[static_cast<size_t>(layer)];
}

// Blending a place with itself at 0 gives that place alone. The default speed is above zero, so
// the tyres can be heard wherever the road is wet.
AmbienceLevels In(const WeatherTable& table, Place place, Weather weather, float speed = 25.0f) {
    return AmbienceMix::Target(table.ambience, {place, place, 0.0f},
                               table.looks[static_cast<size_t>(weather)], speed);
}

TEST(AmbienceMix, EachPlaceAndWeatherBringsItsOwnLayers) {
    const WeatherTable t = ShippedTable();
    struct Case {
        Place place;
        Weather weather;
        std::vector<AmbienceLayer> heard;  // every other layer is silent
    };
    using L = AmbienceLayer;
    // Rain is the one weather listed that brings the wet tyres; snow and fog add no layer of their
    // own.
    const Case kCases[] = {
        {Place::Countryside, Weather::Clear, {L::Wind}},
        {Place::Coast, Weather::Clear, {L::Sea, L::Wind}},
        {Place::Desert, Weather::Clear, {L::Wind}},
        {Place::Mountains, Weather::Snow, {L::Wind}},
        {Place::City, Weather::Clear, {L::City, L::Wind}},
        {Place::City, Weather::Rain, {L::City, L::Wind, L::Rain, L::WetTyres}},
        {Place::Coast, Weather::Fog, {L::Sea, L::Wind}},
    };
    for (const Case& c : kCases) {
        const AmbienceLevels levels = In(t, c.place, c.weather);
        // Goes through the whole set of layers, so one that plays where it shouldn't fails as
        // surely as one that is missing.
        for (int l = 0; l < content::kAmbienceLayerCount; ++l) {
            const auto layer = static_cast<L>(l);
            const bool heard = std::find(c.heard.begin(), c.heard.end(), layer) != c.heard.end();
            EXPECT_EQ(Level(levels, layer) > 0.0f, heard)
                << content::PlaceName(c.place) << " in " << content::WeatherName(c.weather) << ": "
                << content::AmbienceName(layer);
        }
    }
    // Weather over a place: rain and fog muffle the sea, snow blows harder in the mountains.
    for (Weather w : {Weather::Rain, Weather::Fog}) {
        // Compared with the same place in clear weather, so the check holds whatever level the
        // table gives the sea.
        EXPECT_LT(Level(In(t, Place::Coast, w), L::Sea),
                  Level(In(t, Place::Coast, Weather::Clear), L::Sea));
    }
    EXPECT_GT(Level(In(t, Place::Mountains, Weather::Snow), L::Wind),
              Level(In(t, Place::Mountains, Weather::Clear), L::Wind));
}

TEST(AmbienceMix, TyresOnWaterFollowTheWetRoadAndTheSpeed) {
    const WeatherTable t = ShippedTable();
    const auto tyres = [&](Weather w, float speed) {
        return Level(In(t, Place::Countryside, w, speed), AmbienceLayer::WetTyres);
    };
    // Speed alone makes no hiss: on a dry or snowy road the level is exactly 0 even at 40, and on
    // a wet road it is 0 at a standstill.
    EXPECT_EQ(tyres(Weather::Clear, 40.0f), 0.0f);
    EXPECT_EQ(tyres(Weather::Snow, 40.0f), 0.0f);
    EXPECT_EQ(tyres(Weather::Rain, 0.0f), 0.0f);
    // The level grows evenly up to 30, so 15 gives half of wetTyres.
    EXPECT_NEAR(tyres(Weather::Rain, 15.0f), 0.5f * t.ambience.wetTyres, 1e-5f);
    EXPECT_FLOAT_EQ(tyres(Weather::Rain, 30.0f), t.ambience.wetTyres);
    EXPECT_FLOAT_EQ(tyres(Weather::Rain, 90.0f), t.ambience.wetTyres);  // no louder past full speed
    // A road half dried (the weather half turned) hisses half as loud.
    const WeatherLook half = WeatherLook::Mix(t.looks[static_cast<size_t>(Weather::Clear)],
                                              t.looks[static_cast<size_t>(Weather::Rain)], 0.5f);
    // At 30 the speed's share is full, so the half here comes from the mixed look alone. The place
    // is a city this time, and that makes no difference to the tyres.
    EXPECT_NEAR(AmbienceMix::Target(t.ambience, {Place::City, Place::City, 0.0f}, half,
                                    30.0f)[static_cast<size_t>(AmbienceLayer::WetTyres)],
                0.5f * t.ambience.wetTyres, 1e-5f);
    EXPECT_LT(AmbienceMix::TyrePitch(t.ambience, 10.0f), AmbienceMix::TyrePitch(t.ambience, 30.0f));
}

// Driven along a road from the countryside into the coast under a weather
// that turns to rain there, with the channel's sources playing.
class AmbienceRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // The audio system is added before the sources are made, and opens no device, so the test
        // needs no sound hardware.
        engine->AddService(
            std::make_unique<engine::AudioSystem>(engine::AudioSettings{.openDevice = false}));
        engine::GameObject& sound = engine::CreateObject("AudioManager");
        audio = &sound.AddComponent<AudioManager>();
        // Pointers to the manager's own fields, so that each one gets a separate source on the
        // same object.
        for (engine::AudioSource** s :
             {&audio->musicSource, &audio->sfxSource, &audio->nosSource, &audio->brakeSource,
              &audio->engineSource, &audio->asphaltSkidSource}) {
            *s = &sound.AddComponent<engine::AudioSource>();
        }
        for (int l = 0; l < content::kAmbienceLayerCount; ++l) {
            // Clips and sources are added in the order of the layers. Source() relies on this, as
            // it uses the layer's number as the index.
            const std::string name(content::AmbienceSound(static_cast<AmbienceLayer>(l)));
            // One second of a constant value at 8000 Hz. The tests look at levels and playing
            // state, not at the sound itself, so the wave doesn't matter.
            std::vector<int16_t> samples(8000, 1000);
            audio->ambienceSounds.push_back(
                {name, std::make_shared<engine::AudioClip>(name, 8000, 1, std::move(samples))});
            audio->ambienceSources.push_back(&sound.AddComponent<engine::AudioSource>());
            audio->ambienceSources.back()->loop = true;
        }
        audio->SFXVolume(0.5f);
        table = ShippedTable();
        // The odds are made certain: the countryside has the first weather, clear, and the coast
        // the second, rain. No test then hangs on a random draw.
        table.odds[static_cast<size_t>(Place::Countryside)] = {1.0f, 0.0f, 0.0f, 0.0f};
        table.odds[static_cast<size_t>(Place::Coast)] = {0.0f, 1.0f, 0.0f, 0.0f};
        table.changeSeconds = 2.0f;
        viewer = &engine::CreateObject("Camera").transform();
        engine::GameObject& sky = engine::CreateObject("Sky");
        weather = &sky.AddComponent<WeatherCycle>();
        weather->table = table;
        weather->route = route;
        weather->viewer = viewer;
        mix = &sky.AddComponent<AmbienceMix>();
        // The mix takes its levels from the table's ambience part, and the weather from the
        // WeatherCycle beside it. Both follow the same route and viewer, so place and weather
        // change at matching points of the road.
        mix->table = table.ambience;
        mix->route = route;
        mix->viewer = viewer;
        mix->weather = weather;
    }
    engine::AudioSource& Source(AmbienceLayer layer) {
        return *audio->ambienceSources[static_cast<size_t>(layer)];
    }
    float Heard(AmbienceLayer layer) { return Level(mix->Levels(), layer); }

    testing_support::TestEngine engine;
    WeatherTable table;
    // Four chunks of countryside, then four of coast, with the last two of the countryside
    // blending into it. At 100 m a chunk the blend runs from z = 200 to z = 400.
    PlaceRoute route{{{Place::Countryside, 4}, {Place::Coast, 4}}, 2};
    AudioManager* audio = nullptr;
    engine::Transform* viewer = nullptr;
    WeatherCycle* weather = nullptr;
    AmbienceMix* mix = nullptr;
};

TEST_F(AmbienceRun, LayersRiseGraduallyAndPlayUnderTheEngineOnTheirOwnChannel) {
    viewer->SetPosition({0.0, 3.0, 50.0});
    const float follow = table.ambience.followSeconds;
    engine.RunSeconds(follow * 0.1);
    const float wind = Level(table.ambience.places[0], AmbienceLayer::Wind);
    // Levels climb at a fixed rate of 1 per followSeconds, so after a tenth of that time the wind
    // is at 0.1 whatever its target is. A layer with a target below 1 gets there sooner.
    EXPECT_NEAR(Heard(AmbienceLayer::Wind), 0.1f, 0.02f);  // a tenth of the way up
    engine.RunSeconds(follow);
    EXPECT_FLOAT_EQ(Heard(AmbienceLayer::Wind), wind);
    EXPECT_TRUE(Source(AmbienceLayer::Wind).isPlaying());
    // With the effects setting at 0.5 the cap sets the volume. Further down, at 0.05, the setting
    // itself does, so the lower of the two applies.
    EXPECT_FLOAT_EQ(Source(AmbienceLayer::Wind).volume, wind * AudioManager::kAmbienceVolumeCap);
    EXPECT_LT(Source(AmbienceLayer::Wind).volume, AudioManager::kEngineVolumeCap);
    EXPECT_FALSE(Source(AmbienceLayer::Sea).isPlaying());
    // A quieter effects setting lowers the ambience with the rest.
    audio->SFXVolume(0.05f);
    engine->RunFrame();
    EXPECT_FLOAT_EQ(Source(AmbienceLayer::Wind).volume, wind * 0.05f);
    // The scene going stops the channel.
    mix->SetEnabled(false);
    // The channel is checked after a further frame, since switching the component off need not
    // silence it at once.
    engine->RunFrame();
    EXPECT_FALSE(Source(AmbienceLayer::Wind).isPlaying());
}

TEST_F(AmbienceRun, TheSeaRisesAcrossTheBlendAndTheRainAsTheWeatherTurns) {
    const float sea =
        Level(table.ambience.places[static_cast<size_t>(Place::Coast)], AmbienceLayer::Sea);
    viewer->SetPosition({0.0, 3.0, 150.0});  // countryside, clear
    // Longer than the two seconds a weather change takes, so the scene has settled before it is
    // read.
    engine.RunSeconds(3.0);
    EXPECT_EQ(Heard(AmbienceLayer::Sea), 0.0f);
    // Halfway through the blend (chunks 2 and 3): half the sea, still clear.
    viewer->SetPosition({0.0, 3.0, 300.0});
    engine.RunSeconds(3.0);
    // z = 300 is the middle of the blend, so the sea is at half its level. The weather doesn't
    // blend with the place: there is no rain at all yet.
    EXPECT_NEAR(Heard(AmbienceLayer::Sea), 0.5f * sea, 0.02f);
    EXPECT_EQ(Heard(AmbienceLayer::Rain), 0.0f);
    // Into the coast: its rain turns in over two seconds; the sea is hushed under it.
    viewer->SetPosition({0.0, 3.0, 450.0});
    engine.RunSeconds(1.0);
    // One second into the two-second change, so the rain must be under way but not complete. The
    // wide bounds leave room for the mix trailing behind the weather.
    const float rainSoon = Heard(AmbienceLayer::Rain);
    EXPECT_GT(rainSoon, 0.1f);
    EXPECT_LT(rainSoon, 0.9f);
    engine.RunSeconds(3.0);
    EXPECT_FLOAT_EQ(Heard(AmbienceLayer::Rain), 1.0f);
    // Four seconds after the move both the weather and the levels have settled, so the sea stands
    // at its full coast level times the rain's hush.
    EXPECT_NEAR(Heard(AmbienceLayer::Sea),
                sea * table.looks[static_cast<size_t>(Weather::Rain)].hush, 1e-4f);
    EXPECT_TRUE(Source(AmbienceLayer::Rain).isPlaying());
    EXPECT_TRUE(Source(AmbienceLayer::Sea).isPlaying());
    EXPECT_FALSE(Source(AmbienceLayer::WetTyres).isPlaying());  // no car in this scene
}

}  // namespace
}  // namespace game
