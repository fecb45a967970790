// Recorded runs played back: a run with uneven frame times, a pause and a
// revive reaches the same figures when re-simulated, whatever camera the
// viewer picks and whatever looks the player chose, and tells and earns
// nothing of its own; an edited recording parts from its re-simulation.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "content/places/place.hpp"
#include "content/places/weather.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/subsystem.hpp"
#include "engine/platform/run_report.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/modes/achievement_watch.hpp"
#include "game/run/game_manager.hpp"
#include "game/run/mission_notices.hpp"
#include "game/run/replay_player.hpp"
#include "game/run/replay_store.hpp"
#include "game/vehicle/camera_controller.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/vehicle/player_input.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "game/world/weather_cycle.hpp"
#include "sdk/ad_runtime.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;

// Frame times of a window that does not keep a steady beat, in 1/240 s.
constexpr uint32_t kUnevenTicks[] = {4, 4, 5, 3, 4, 6, 4, 4, 3, 5, 4, 8, 4};

// The report without what counts launches and scene loads, which a replay's
// own launch has more of.
std::string RunFigures(engine::Engine& e) {
    const std::string json = e.Service<engine::RunReport>().ToJson();
    return std::regex_replace(json, std::regex("\"(sceneLoads|runs|gameOvers|revives)\":[0-9]+,?"),
                              "");
}

// A driver that weaves across the lanes with nitro held, so it meets traffic.
InputSteps Weaving(uint64_t frame) {
    const int8_t steer = (frame / 50) % 3 == 0 ? 0 : ((frame / 150) % 2 ? 100 : -100);
    return {steer, 100, static_cast<uint8_t>(frame % 400 < 30 ? 100 : 0)};
}

struct Recorded {
    RunReplay replay;
    std::string figures;
};

// Acts with a frame's platform events, as a tapped button or a closing
// advertisement does.
struct PlatformEvents : engine::Subsystem {
    std::function<void()> act;
    void BeginFrame() override { act(); }
};
// Acts in a frame's updates, as the back key does.
struct InUpdate : engine::Component {
    std::function<void()> act;
    void Update() override { act(); }
};

// Plays a run to its game-over panel: paused by the back key, resumed by
// the button, revived as an advertisement closes, and paused and resumed
// between frames.
Recorded RecordRun() {
    testing_support::HeadlessGame game;
    GameManager& gm = *GameManager::Instance;
    uint64_t frame = 0;
    gm.playerController->playerInput->replayFeed = [&frame] { return Weaving(frame); };
    bool paused = false;
    bool revived = false;
    gm.gameObject().AddComponent<InUpdate>().act = [&] {
        if (frame == 900 && !gm.gameOver) gm._Pause();
    };
    game.engine.AddService(std::make_unique<PlatformEvents>()).act = [&] {
        if (frame >= 960 && gm.pause->enabled() && !sdk::AdRuntime::Find()->overlay().showing())
            gm._Resume();
        if (gm.gameOver && gm.revive->activeSelf() && !revived) {
            revived = true;
            gm.OnRevive();
        }
    };
    while (!gm.gameover->enabled() && frame < 60 * 600) {
        game.engine.RunFrame(
            engine::TickClock::Seconds(kUnevenTicks[frame % std::size(kUnevenTicks)]));
        ++frame;
        paused = paused || gm.pause->enabled();
        // An advertisement holds the game until it is closed, as a player does.
        sdk::AdOverlay& ad = sdk::AdRuntime::Find()->overlay();
        if (ad.showing() && ad.countdownDone()) ad.Close();
        // Between two frames, as a pause and resume behind an advertisement come.
        if (frame == 1100 && !gm.gameOver) gm._Pause();
        if (frame == 1130 && gm.pause->enabled()) gm._Resume();
    }
    EXPECT_TRUE(paused) << "the run was not paused";
    EXPECT_TRUE(gm.gameover->enabled()) << "the weaving driver never wrecked the car";
    const ReplayStore& store = *ReplayStore::Find();
    EXPECT_TRUE(store.last().has_value());
    return {store.last().value_or(RunReplay{}), RunFigures(game.engine)};
}

const Recorded& TheRun() {
    static const Recorded run = RecordRun();
    return run;
}

struct Replayed {
    std::optional<uint32_t> parting;
    RunResult result;
    std::string figures;
};

// Re-simulates in a launch of its own; `eachFrame` acts as a viewer would.
Replayed Replay(RunReplay replay, const std::function<void(uint32_t)>& eachFrame = {},
                const game::GameOptions& options = testing_support::HeadlessGameOptions()) {
    testing_support::HeadlessGame game(testing_support::HeadlessOptions(), options,
                                       SceneIndex::kBoot);
    ReplayPlayer& player = *ReplayPlayer::Find();
    const size_t frames = replay.frames.size();
    player.Start(std::move(replay));
    game.engine.LoadSceneNow(SceneIndex::kGameplay);
    for (uint32_t k = 0; k <= frames && !player.done(); ++k) {
        game.engine.RunFrame();
        if (eachFrame) eachFrame(k);
    }
    EXPECT_TRUE(player.done());
    return {player.parting(), player.result(), RunFigures(game.engine)};
}

// A replay is a run already played: no mission is told and no achievement
// earned over again while it plays.
TEST(Replay, AReplayedRunTellsAndEarnsNothingOfItsOwn) {
    bool watched = false;
    Replay(TheRun().replay, [&watched](uint32_t) {
        engine::Engine& e = engine::Engine::Current();
        watched = watched || e.FindObjectOfType<AchievementWatch>() != nullptr ||
                  e.FindObjectOfType<MissionNotices>() != nullptr;
    });
    EXPECT_FALSE(watched);
}

TEST(Replay, AnUnevenRunWithPausesPlaysBackToTheSameReport) {
    const Recorded& run = TheRun();
    ASSERT_TRUE(run.replay.claim.finished);
    const Replayed back = Replay(run.replay);
    EXPECT_FALSE(back.parting) << "parted at frame " << back.parting.value_or(0);
    EXPECT_EQ(back.result, run.replay.claim);
    EXPECT_EQ(back.figures, run.figures);
    EXPECT_NE(run.figures.find("\"gameState\":\"gameover\""), std::string::npos) << run.figures;
}

// A run with advertisements that fill showed one at its pause; the
// re-simulation reads the frames it covered from the recording and shows the
// viewer none.
TEST(Replay, TheViewerSeesNoneOfTheAdvertisementsTheRunShowed) {
    game::GameOptions filling = testing_support::HeadlessGameOptions();
    filling.ads = "always";
    RunReplay replay;
    int advertised = 0;
    {
        testing_support::HeadlessGame game(testing_support::HeadlessOptions(), filling);
        GameManager& gm = *GameManager::Instance;
        sdk::AdOverlay& ad = sdk::AdRuntime::Find()->overlay();
        for (int frame = 0; frame < 900; ++frame) {
            if (frame == 400) gm._Pause();
            game.engine.RunFrame();
            if (ad.showing()) ++advertised;
            if (ad.showing() && ad.countdownDone()) ad.Close();
            if (frame > 400 && gm.pause->enabled() && !ad.showing()) gm._Resume();
        }
        game.engine.LoadSceneNow(SceneIndex::kMainMenu);
        replay = *ReplayStore::Find()->last();
    }
    ASSERT_GT(advertised, 0) << "the run showed no advertisement";
    int shown = 0;
    const Replayed back = Replay(
        replay,
        [&shown](uint32_t) {
            if (sdk::AdRuntime::Find()->overlay().showing()) ++shown;
        },
        filling);
    EXPECT_EQ(shown, 0) << "frames an advertisement covered";
    EXPECT_FALSE(back.parting) << "parted at frame " << back.parting.value_or(0);
}

TEST(Replay, SwitchingCameraViewsDuringTheReplayChangesNothing) {
    const Replayed back = Replay(TheRun().replay, [](uint32_t frame) {
        if (frame % 97 == 0) GameManager::Instance->cameraController->ChangeCamera();
    });
    EXPECT_FALSE(back.parting) << "parted at frame " << back.parting.value_or(0);
    EXPECT_EQ(back.result, TheRun().replay.claim);
}

// The accessibility choices change how the run looks and where its buttons
// sit, never the run: turned on and off as it plays, the replay still holds.
TEST(Replay, TheAccessibilityChoicesTurnedOnAndOffChangeNothing) {
    const Replayed back = Replay(TheRun().replay, [](uint32_t frame) {
        if (frame % 120 != 0) return;
        const int on = static_cast<int>(frame / 120 % 2);
        engine::PlayerPrefs::SetInt(ProfileKeys::ReducedMotion, on);
        engine::PlayerPrefs::SetInt(ProfileKeys::LeftHanded, on);
        engine::PlayerPrefs::SetInt(ProfileKeys::TextSize, on * 2);
    });
    EXPECT_FALSE(back.parting) << "parted at frame " << back.parting.value_or(0);
    EXPECT_EQ(back.result, TheRun().replay.claim);
}

TEST(Replay, AnEditedInputOrClaimPartsFromTheReSimulation) {
    const RunReplay& original = TheRun().replay;
    const uint32_t edited = 400;
    RunReplay steered = original;
    for (uint32_t k = edited; k < edited + 20; ++k) {
        int8_t& steer = steered.frames[k].input.steer;
        steer = steer > 0 ? -100 : 100;
    }
    const Replayed a = Replay(steered);
    ASSERT_TRUE(a.parting);
    EXPECT_GT(*a.parting, edited);
    EXPECT_LE(*a.parting, edited + 20 + RunReplay::kCheckpointFrames)
        << "the first checkpoint after";

    RunReplay boasted = original;
    boasted.claim.score += 1.0f;
    const Replayed b = Replay(boasted);
    EXPECT_EQ(b.parting, original.frames.size()) << "only the end differs";
}

}  // namespace

namespace {

// The menu scene came first, as it does for a player; the fresh launch that
// verifies has none.
TEST(Replay, ARunPlayedAfterTheMenuVerifiesInAFreshLaunch) {
    game::RunReplay replay;
    {
        testing_support::HeadlessGame game(testing_support::HeadlessOptions(),
                                           testing_support::HeadlessGameOptions(),
                                           game::SceneIndex::kMainMenu);
        game.engine.RunFrames(100);
        game.engine.LoadSceneNow(game::SceneIndex::kGameplay);
        game::GameManager& gm = *game::GameManager::Instance;
        gm.playerController->playerInput->replayFeed = [frame = 0]() mutable {
            ++frame;
            const int8_t steer = (frame / 50) % 3 == 0 ? 0 : ((frame / 150) % 2 ? 100 : -100);
            return game::InputSteps{steer, 100, 0};
        };
        for (int k = 0; k < 60 * 300 && !gm.gameover->enabled(); ++k) game.engine.RunFrame();
        replay = *game::ReplayStore::Find()->last();
    }
    const Replayed back = Replay(replay);
    EXPECT_TRUE(replay.claim.finished);
    EXPECT_FALSE(back.parting) << "parted at frame " << back.parting.value_or(0);
}

}  // namespace

namespace {

// A run driven with a place and a weather chosen at launch plays back in them,
// in a launch that chose neither.
TEST(Replay, APlaybackDrivesThroughThePlaceAndWeatherOfItsRun) {
    game::RunReplay replay;
    {
        game::GameOptions chosen = testing_support::HeadlessGameOptions();
        chosen.place = "desert";
        chosen.weather = "snow";
        testing_support::HeadlessGame game(testing_support::HeadlessOptions(), chosen);
        game.engine.RunFrames(300);
        game.engine.LoadSceneNow(game::SceneIndex::kMainMenu);  // a run left is kept too
        replay = *game::ReplayStore::Find()->last();
    }
    EXPECT_EQ(replay.setup.startPlace, static_cast<int>(content::Place::Desert));
    EXPECT_EQ(replay.setup.heldWeather, static_cast<int>(content::Weather::Snow));
    bool shown = false;
    const Replayed back = Replay(replay, [&shown](uint32_t frame) {
        if (frame != 10) return;
        const auto* weather = engine::Engine::Current().FindObjectOfType<game::WeatherCycle>();
        ASSERT_NE(weather, nullptr);
        EXPECT_EQ(weather->held, content::Weather::Snow);
        EXPECT_EQ(weather->route.LegOf(0).place, content::Place::Desert);
        shown = true;
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(back.parting) << "parted at frame " << back.parting.value_or(0);
}

int MovingOver(const TrafficPooling& traffic) {
    return static_cast<int>(std::ranges::count_if(
        traffic.pool(), [](const TrafficCar* car) { return car->laneTarget().has_value(); }));
}

// The weaving driver blowing the horn every three quarters of a second: cars
// ahead move over for some of the horns, and the recording holds them.
TEST(Replay, ARunWithHornsPlaysBackTheSameAndWithoutThemParts) {
    RunReplay replay;
    int movedOver = 0;
    {
        testing_support::HeadlessGame game;
        GameManager& gm = *GameManager::Instance;
        const TrafficPooling& traffic = *game.engine.FindObjectOfType<TrafficPooling>();
        uint64_t frame = 0;
        gm.playerController->playerInput->replayFeed = [&frame] { return Weaving(frame); };
        game.engine.AddService(std::make_unique<PlatformEvents>()).act = [&] {
            if (frame % 45 != 0 || !gm.gameStarted || gm.gameOver) return;
            const int before = MovingOver(traffic);
            gm._Horn();
            if (MovingOver(traffic) > before) ++movedOver;
        };
        while (!gm.gameover->enabled() && frame < 60 * 600) {
            game.engine.RunFrame();
            ++frame;
            sdk::AdOverlay& ad = sdk::AdRuntime::Find()->overlay();
            if (ad.showing() && ad.countdownDone()) ad.Close();
        }
        ASSERT_TRUE(gm.gameover->enabled());
        replay = *ReplayStore::Find()->last();
    }
    const auto horns = std::ranges::count_if(
        replay.events, [](const ReplayEvent& e) { return e.event == RunEvent::kHorn; });
    EXPECT_GT(horns, 5);
    EXPECT_GT(movedOver, 0) << "no car ever moved over";

    const Replayed back = Replay(replay);
    EXPECT_FALSE(back.parting) << "parted at frame " << back.parting.value_or(0);
    EXPECT_EQ(back.result, replay.claim);

    RunReplay silent = replay;
    std::erase_if(silent.events, [](const ReplayEvent& e) { return e.event == RunEvent::kHorn; });
    EXPECT_TRUE(Replay(silent).parting) << "the horns changed nothing";
}

}  // namespace
