// The records a run beats: per mode and traffic direction its distance and
// score, per challenge level its score, or its time when the level is a race
// and was finished; each kept apart from the others.
#include "game/run/run_records.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/records.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;

// Level numbers start at 0, and this one must be a level for which TimedLevel holds: its best is a
// time in seconds, where lower wins, and its label is printed as seconds.
constexpr int kRaceLevel = 2;   // the finish-line level
constexpr int kScoreLevel = 3;  // a level without a finish line

// Names just the mode and direction and leaves the rest of the setup at its defaults. The mode
// parameter lets the no-damage case share the helper.
RunSetup Endless(int direction = TrafficDirection::kOneWay, int mode = GameMode::kEndless) {
    return {.mode = mode, .trafficDirection = direction};
}
RunSetup Level(int level) {
    return {.mode = GameMode::kChallenge, .level = level};
}

class RunRecordsTest : public ::testing::Test {
  protected:
    // Must be declared before prefs: members are initialised in declaration order, and the
    // initialiser of prefs calls into e.
    testing_support::TestEngine e;
    engine::Prefs& prefs = e->AddService(std::make_unique<engine::Prefs>());
};

TEST_F(RunRecordsTest, EachRunBeatsOnlyTheRecordsItPasses) {
    struct Case {
        const char* what;
        RunSetup setup;
        RunFigures run;
        // The flags SaveRecords is expected to return for this run: mode distance, mode score,
        // challenge level.
        bool distance, score, level;
    };
    // One profile, the runs in order: each case sees the records the ones before left.
    const Case cases[] = {
        {"nothing driven sets nothing", Endless(), {}, false, false, false},
        {"the first run sets both",
         Endless(),
         {.distance_km = 2.0f, .score = 300},
         true,
         true,
         false},
        {"shorter and lower: none",
         Endless(),
         {.distance_km = 1.5f, .score = 250},
         false,
         false,
         false},
        {"further, lower score",
         Endless(),
         {.distance_km = 2.5f, .score = 280},
         true,
         false,
         false},
        {"equal is not beaten",
         Endless(),
         {.distance_km = 2.5f, .score = 300},
         false,
         false,
         false},
        {"two-way has its own",
         Endless(TrafficDirection::kTwoWay),
         {.distance_km = 1.0f, .score = 90},
         true,
         true,
         false},
        {"no damage has its own",
         Endless(TrafficDirection::kOneWay, GameMode::kNoDamage),
         {.distance_km = 0.5f, .score = 10},
         true,
         true,
         false},
        {"a score level keeps its score",
         Level(kScoreLevel),
         {.distance_km = 9.0f, .score = 120},
         false,
         false,
         true},
        {"a lower score on it", Level(kScoreLevel), {.score = 100}, false, false, false},
        {"a race lost sets no time",
         Level(kRaceLevel),
         {.score = 50, .levelSeconds = 30.0f},
         false,
         false,
         false},
        {"a race won sets its time",
         Level(kRaceLevel),
         {.levelCompleted = true, .levelSeconds = 38.5f},
         false,
         false,
         true},
        {"a slower win does not",
         Level(kRaceLevel),
         {.levelCompleted = true, .levelSeconds = 40.0f},
         false,
         false,
         false},
        {"a faster one does",
         Level(kRaceLevel),
         {.levelCompleted = true, .levelSeconds = 36.0f},
         false,
         false,
         true},
    };
    // The order of the table is part of the test. With 2.0 km and 300 stored first, 2.5 km at 280
    // points beats the distance alone, and the next run at exactly 2.5 km and 300 points beats
    // neither.
    for (const Case& c : cases) {
        const NewRecords beaten = SaveRecords(c.setup, c.run);
        EXPECT_EQ(beaten.distance, c.distance) << c.what;
        EXPECT_EQ(beaten.score, c.score) << c.what;
        EXPECT_EQ(beaten.level, c.level) << c.what;
        EXPECT_EQ(beaten.any(), c.distance || c.score || c.level) << c.what;
    }
    // The two halves of a mode's record can come from different runs: 2.5 km was set by the run
    // that scored 280, while 300 points date from the earlier run of 2.0 km.
    const ModeRecord oneWay = StoredModeRecord(GameMode::kEndless, TrafficDirection::kOneWay);
    EXPECT_FLOAT_EQ(oneWay.distance_km, 2.5f);
    EXPECT_FLOAT_EQ(oneWay.score, 300.0f);
    EXPECT_FLOAT_EQ(StoredModeRecord(GameMode::kEndless, TrafficDirection::kTwoWay).score, 90.0f);
    EXPECT_FLOAT_EQ(StoredModeRecord(GameMode::kNoDamage, TrafficDirection::kOneWay).distance_km,
                    0.5f);
    EXPECT_FLOAT_EQ(StoredLevelBest(kScoreLevel), 120.0f);
    // For a race the smaller figure is kept: 38.5 is stored first, 40.0 leaves it alone and 36.0
    // replaces it. The lost race before them stored nothing, although it lasted only 30.0 seconds.
    EXPECT_FLOAT_EQ(StoredLevelBest(kRaceLevel), 36.0f);
    // The second argument picks the format: a timed level shows one decimal and the unit, a score
    // level a whole number.
    EXPECT_EQ(LevelBestLabel(StoredLevelBest(kRaceLevel), TimedLevel(kRaceLevel)), "BEST 36.0 S");
    EXPECT_EQ(LevelBestLabel(StoredLevelBest(kScoreLevel), TimedLevel(kScoreLevel)), "BEST 120");
    // Zero stands for no record here, so the label is left empty instead of showing a best of 0.
    EXPECT_EQ(LevelBestLabel(0.0f, false), "") << "no record, no label";
    EXPECT_EQ(ModeBestLabel(oneWay), "BEST 2.50 KM");
}

}  // namespace
