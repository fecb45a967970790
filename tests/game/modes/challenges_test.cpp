// Challenge levels: what each level sets and shows, the order of its checks,
// its timer, the finish line, the progress keys, and nothing outside
// challenge mode.
#include <functional>

#include "challenge_fixture.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/modes/challenge_progress.hpp"

namespace {

using namespace challenge_fixture;

// Plays challenge levels frame by frame and reads the outcome from the text the run shows at its
// end. Most tests follow one order: Start writes the profile and builds the run, HoldCar switches
// the car's controller off so that figures set by hand stay put, and UntilPanelShows runs frames
// through the countdown and the panel's first check. Only then are figures or positions changed
// and further frames run. Progress is read back from the profile keys.
constexpr const char* kCompleted = "LEVEL COMPLETED!";
constexpr const char* kFailed = "LEVEL FAILED!";

class Challenge : public ChallengeRun {
  public:
    // For the cases' setters, which run outside the fixture.
    PlayerController& Car() { return *car; }
    GameManager& Manager() { return *gm; }
    void PressNitro() { Hold(*playerInput->nos); }
};

// Names a test by its level, as in "Level7", so that a failure says which level broke; test names
// allow no spaces or punctuation.
std::string LevelName(const ::testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

// What a level should show after the panel's first check. The row's place in the table is the
// level's number.
struct Shown {
    int modeType;
    bool stars, timer, finish, closeCalls;
    const char* timeLabel;  // before the first count
};

class EachLevel : public ChallengeRun, public ::testing::WithParamInterface<int> {};

TEST_P(EachLevel, SetsItsTrafficAndShowsItsWidgets) {
    // Needs one row for each level, in order, since the parameter indexes it directly.
    const Shown levels[] = {
        {1, false, false, false, false, "0 sec"},  {1, true, false, false, false, "0 sec"},
        {0, false, true, true, false, "45 sec"},   {1, false, false, false, false, "0 sec"},
        {1, false, true, false, false, "10 sec"},  {0, false, true, false, false, "120 sec"},
        {0, false, true, false, false, "100 sec"}, {0, false, true, false, true, "60 sec"},
        {1, false, true, false, false, "15 sec"},  {0, true, false, false, false, "0 sec"},
        {0, false, true, false, false, "60 sec"},  {0, false, false, false, false, "0 sec"},
        {0, false, false, false, true, "0 sec"},   {0, false, false, false, false, "0 sec"},
        {1, false, false, false, false, "0 sec"},
    };
    const int level = GetParam();
    // Fields left out of the profile stay 0, so this is challenge mode with no level reached yet.
    Start({.currentLevel = level});
    // Shown only once the countdown is over: the panel waits for it.
    EXPECT_FALSE(challenges->objectiveContent->activeInHierarchy());
    // Held before the countdown ends, so the car can't drive up distance or reach the finish line
    // while the widgets are checked.
    HoldCar();
    UntilPanelShows();
    const Shown& s = levels[level];
    EXPECT_EQ(prefs->GetInt(ProfileKeys::ModeType), s.modeType);
    EXPECT_TRUE(challenges->objectiveContent->activeSelf());
    EXPECT_TRUE(challenges->levelDescriptionGO->activeSelf());
    EXPECT_EQ(challenges->levelDescriptionText->text, "Level " + std::to_string(level) + " goal");
    // Levels count from 0 in the profile and from 1 on screen: level 0 reads "LEVEL 1".
    EXPECT_EQ(challenges->levelNumberText->text, "LEVEL " + std::to_string(level + 1));
    EXPECT_EQ(challenges->starPickup->activeSelf(), s.stars);
    EXPECT_EQ(challenges->starPickupUI->activeSelf(), s.stars);
    EXPECT_EQ(challenges->timeGO->activeSelf(), s.timer);
    EXPECT_EQ(challenges->finishLine->activeSelf(), s.finish);
    EXPECT_EQ(challenges->closeCallGO->activeSelf(), s.closeCalls);
    // Untimed levels have no count to check. Levels 4 and 8 are left out because their timers run
    // only while the car's x is zero or less, which the OncomingSide tests cover.
    if (s.timer && level != 4 && level != 8) {
        // One frame counted: 45 less a fiftieth reads 44.
        const int full = std::stoi(s.timeLabel);
        EXPECT_EQ(challenges->timeText->text, std::to_string(full - 1) + " sec");
    }
    // The first check sees a car that has done nothing, and that must neither complete nor fail a
    // level.
    EXPECT_FALSE(gm->gameOver);
}

// The range leaves out its end, so it gives every level from 0 to the count less one.
INSTANTIATE_TEST_SUITE_P(Challenge, EachLevel, ::testing::Range(0, kChallengeLevelCount),
                         LevelName);

// One frame's figures and what the level makes of them.
struct Case {
    const char* name;
    int level;
    // Called after the panel's first check. It takes the running test as its argument because the
    // cases are made before any test object exists.
    std::function<void(Challenge&)> set;
    const char* outcome;  // "" while the level goes on
};

// Pairs such as 0.99 and 1.0 km, or 299.9 and 300 points, fix each goal as reached at the value
// itself and not only past it.
std::vector<Case> ObjectiveCases() {
    // The value is captured by copy, since the setter runs long after this call has returned.
    auto distance = [](float km) { return [km](Challenge& r) { r.Car().distance = km; }; };
    auto score = [](float points) { return [points](Challenge& r) { r.Car().score = points; }; };
    auto stars = [](int n) { return [n](Challenge& r) { r.Car().collectedStars = n; }; };
    auto closeCalls = [](int n) { return [n](Challenge& r) { r.Car().closeCall = n; }; };
    // Meets the distance goal and presses nitro together, so the outcome shows which check wins:
    // on level 5 nitro fails the run even at 3 km.
    auto nitroAnd = [](float km) {
        return [km](Challenge& r) {
            r.Car().distance = km;
            r.PressNitro();
        };
    };
    // Sets both figures for level 12, where the distance check comes first: 3.0 km with 5 close
    // calls fails, while 2.9 km with the same 5 completes.
    auto both = [](float km, int calls) {
        return [km, calls](Challenge& r) {
            r.Car().distance = km;
            r.Car().closeCall = calls;
        };
    };
    return {
        {"OneKmShort", 0, distance(0.99f), ""},
        {"OneKm", 0, distance(1.0f), kCompleted},
        {"TwoStars", 1, stars(2), ""},
        {"ThreeStars", 1, stars(3), kCompleted},
        {"ScoreJustShort", 3, score(299.9f), ""},
        {"Score300", 3, score(300.0f), kCompleted},
        {"NitroEvenWithTheDistanceMet", 5, nitroAnd(3.0f), kFailed},
        {"ThreeKmWithoutNitro", 5, distance(3.0f), kCompleted},
        {"TwoAndAHalfKm", 6, distance(2.5f), kCompleted},
        {"NineCloseCalls", 7, closeCalls(9), ""},
        {"TenCloseCalls", 7, closeCalls(10), kCompleted},
        {"NineStars", 9, stars(9), ""},
        {"TenStars", 9, stars(10), kCompleted},
        {"Score250", 10, score(250.0f), kCompleted},
        {"Score400", 11, score(400.0f), kCompleted},
        {"DistanceCheckedBeforeCloseCalls", 12, both(3.0f, 5), kFailed},
        {"ThreeKmWithFourCloseCalls", 12, both(3.0f, 4), kFailed},
        {"FiveCloseCallsInsideThreeKm", 12, both(2.9f, 5), kCompleted},
        {"FiveKmShort", 13, distance(4.99f), ""},
        {"FiveKm", 13, distance(5.0f), kCompleted},
        {"Score600", 14, score(600.0f), kCompleted},
    };
}

class Objective : public Challenge, public ::testing::WithParamInterface<Case> {};

TEST_P(Objective, EndsTheRunAsTheLevelsChecksSay) {
    const Case& c = GetParam();
    // The level played is also the furthest reached, so completing it must raise LevelReached by
    // exactly one; a failure or an unfinished level leaves it alone.
    Start({.currentLevel = c.level, .levelReached = c.level});
    HoldCar();
    UntilPanelShows();
    // Makes sure the outcome comes from the figures set next and not from the start of the run.
    ASSERT_FALSE(gm->gameOver);
    c.set(*this);
    e->RunFrame();
    e->RunFrame();  // input reaches the nitro value a frame after the press
    EXPECT_EQ(reason(), c.outcome);
    const bool completed = std::string(c.outcome) == kCompleted;
    EXPECT_EQ(prefs->GetInt(ProfileKeys::LevelReached), c.level + (completed ? 1 : 0));
    // The next button is offered only on completion, not after a failure or while the level goes
    // on.
    EXPECT_EQ(gm->nextButton->activeSelf(), completed);
}

INSTANTIATE_TEST_SUITE_P(Challenge, Objective, ::testing::ValuesIn(ObjectiveCases()),
                         [](const auto& testInfo) {
                             // The level number goes in front of the case name, giving names such
                             // as "Level0OneKm".
                             return "Level" + std::to_string(testInfo.param.level) +
                                    testInfo.param.name;
                         });

// Counts stay below their goals (2 of 3, 4 of 10, 3 of 5), so the run goes on and the label keeps
// updating.
struct CounterCase {
    int level;
    int count;
    const char* label;
};

class Counter : public Challenge, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(Counter, ReadsTheCountAndTheGoal) {
    const CounterCase& c = GetParam();
    Start({.currentLevel = c.level});
    HoldCar();
    UntilPanelShows();
    // Among these cases only level 1 counts stars; 7 and 12 use the close call label.
    Text& label = c.level == 1 ? *challenges->startPickupText : *challenges->closeCallText;
    // Both figures get the count, so one body serves both kinds of level; only the chosen label is
    // read.
    car->collectedStars = c.count;
    car->closeCall = c.count;
    e->RunFrame();
    EXPECT_EQ(label.text, c.label);
}

INSTANTIATE_TEST_SUITE_P(Challenge, Counter,
                         ::testing::Values(CounterCase{1, 0, "0/3"}, CounterCase{1, 2, "2/3"},
                                           CounterCase{7, 4, "4 /10"}, CounterCase{12, 3, "3 /5"}));

// A level and the length of its timer, shared by the levels that fail at zero and the two that
// complete at zero.
struct Timed {
    int level;
    float seconds;
};

class TimedLevel : public Challenge, public ::testing::WithParamInterface<Timed> {};

TEST_P(TimedLevel, FailsWhenItsTimeRunsOut) {
    const Timed& t = GetParam();
    Start({.currentLevel = t.level});
    HoldCar();
    UntilPanelShows();
    // The limit lies well past the longest timer, 120 seconds, and only keeps a timer that never
    // ends from looping forever.
    const float took = RunUntilOver(200.0f);
    EXPECT_EQ(reason(), kFailed);
    // The panel's first frame has already taken 0.02 seconds off before the measuring starts, so
    // the time comes out slightly short; the tolerance covers that and the rounding of many small
    // steps.
    EXPECT_NEAR(took, t.seconds, 0.05f);
    EXPECT_EQ(challenges->timeText->text, "0 sec");
    // Running out of time must not unlock anything.
    EXPECT_EQ(prefs->GetInt(ProfileKeys::LevelReached), 0);
}

INSTANTIATE_TEST_SUITE_P(Challenge, TimedLevel,
                         ::testing::Values(Timed{2, 45}, Timed{5, 120}, Timed{6, 100}, Timed{7, 60},
                                           Timed{10, 60}),
                         [](const auto& testInfo) {
                             return "Level" + std::to_string(testInfo.param.level);
                         });

TEST_F(Challenge, TheTimerRunsInScaledTime) {
    Start({.currentLevel = 2});
    HoldCar();
    UntilPanelShows();
    // At half speed a 0.02 second frame moves the game by 0.01, so 100 frames take one second off
    // the timer.
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 100; ++i) e->RunFrame();  // two real seconds, one of game time
    // The 0.02 is the panel's first frame, counted at full speed before the scale changed: 45 -
    // 0.02 - 1 = 43.98.
    EXPECT_NEAR(challenges->timeLeft(), 45.0f - 0.02f - 1.0f, 1e-3f);
    // The scale is set through a static call and not on this run, so it is put back before other
    // tests start.
    Time::SetTimeScale(1.0f);
}

// Cutting towards zero differs from rounding down for negative values: -0.4 reads "0 sec", where
// rounding down would give -1.
TEST(TimerLabel, DropsTheFractionTowardsZero) {
    EXPECT_EQ(game::TimerLabel(44.98f), "44 sec");
    EXPECT_EQ(game::TimerLabel(0.9f), "0 sec");
    EXPECT_EQ(game::TimerLabel(-0.4f), "0 sec");
    EXPECT_EQ(game::TimerLabel(-1.2f), "-1 sec");
}

class OncomingSide : public Challenge, public ::testing::WithParamInterface<Timed> {};

TEST_P(OncomingSide, CountsOnlyAtXZeroOrLessAndCompletesAtZero) {
    const Timed& t = GetParam();
    Start({.currentLevel = t.level});
    HoldCar();
    // Moved to positive x before the panel shows, so that even its first frame takes nothing off
    // and the label still reads the full time.
    car->transform().SetPosition({1.75, 0.0, 0.0});
    UntilPanelShows();
    const std::string label = challenges->timeText->text;
    EXPECT_EQ(label, std::to_string(static_cast<int>(t.seconds)) + " sec");
    // Five seconds more than the timer holds: had it been counting, the run would have ended by
    // now.
    RunUntilOver(t.seconds + 5.0f);
    EXPECT_FALSE(gm->gameOver) << "no failure of its own on the other side";
    EXPECT_EQ(challenges->timeText->text, label);
    EXPECT_FLOAT_EQ(challenges->timeLeft(), t.seconds);

    car->transform().SetPosition({0.0, 0.0, 0.0});  // the centre line counts
    // Measured from zero again, so the full time must pass on this side; the seconds spent at x =
    // 1.75 earned nothing.
    const float took = RunUntilOver(t.seconds + 5.0f);
    EXPECT_EQ(reason(), kCompleted);
    EXPECT_NEAR(took, t.seconds, 0.03f);
    EXPECT_LE(challenges->timeLeft(), 0.0f);
    // The profile says 0 reached while level 4 or 8 is played. Completing a level past the
    // furthest reached opens just one more, so the result is 1.
    EXPECT_EQ(prefs->GetInt(ProfileKeys::LevelReached), 1);
}

INSTANTIATE_TEST_SUITE_P(Challenge, OncomingSide, ::testing::Values(Timed{4, 10}, Timed{8, 15}),
                         [](const auto& testInfo) {
                             return "Level" + std::to_string(testInfo.param.level);
                         });

TEST_F(Challenge, CrossingTheFinishLineCompletesTheRace) {
    // HoldCar is left out on purpose: the car has to drive through the volume by itself.
    Start({.currentLevel = 2, .levelReached = 2});
    UntilPanelShows();  // the car drives from the start
    const float took = RunUntilOver(45.0f);
    EXPECT_EQ(reason(), kCompleted);
    // Well under the 45 seconds allowed, so the finish line ended the run and not the timer.
    EXPECT_LT(took, 10.0f);
    EXPECT_GT(car->transform().position().z, kFinishZ_m);
    EXPECT_EQ(prefs->GetInt(ProfileKeys::LevelReached), 3);
    // The current level moves on together with the furthest reached, from 2 to 3.
    EXPECT_EQ(prefs->GetInt(ProfileKeys::CurrentLevel), 3);
    // The timer stops with the run: no failure follows when it runs out.
    for (int i = 0; i < 50 * 45; ++i) e->RunFrame();
    EXPECT_EQ(gm->beforeReasonText->text, kCompleted);
}

TEST_F(Challenge, TheFinishLineDoesNotCompleteARunThatHasEnded) {
    Start({.currentLevel = 2, .levelReached = 2});
    // Placed here before the finish volume is switched on, so the car is inside it from the
    // panel's start.
    car->transform().SetPosition({0.0, 0.0, kFinishZ_m});  // inside the volume
    HoldCar();
    UntilPanelShows();
    // Fifty seconds outlasts the level's 45. The run fails although the car stood in the volume
    // the whole time, so being inside doesn't complete the race.
    RunUntilOver(50.0f);
    ASSERT_EQ(reason(), kFailed);
    // A wreck stands still; carried out through the line, it leaves the volume all the same.
    car->transform().SetPosition({0.0, 0.0, kFinishZ_m + 40.0});
    // A few frames for the physics to notice that the car has left the volume.
    for (int i = 0; i < 10; ++i) e->RunFrame();
    EXPECT_EQ(gm->beforeReasonText->text, kFailed);
    EXPECT_EQ(prefs->GetInt(ProfileKeys::LevelReached), 2);
}

class OtherMode : public Challenge, public ::testing::WithParamInterface<int> {};

// Gives the panel everything that could end a challenge run and expects no reaction in the other
// modes.
TEST_P(OtherMode, LeavesTheLevelAlone) {
    Start({.mode = GetParam(), .currentLevel = 2});
    for (int i = 0; i < 300; ++i) e->RunFrame();
    EXPECT_FALSE(gm->challenges->activeSelf()) << "the run shows no challenge panel";
    // Even shown, the panel checks nothing: no timer, no finish line, no distance.
    gm->challenges->SetActive(true);
    // The panel would normally switch the line on; outside challenge mode the test must do it, or
    // the car would have nothing to cross.
    challenges->finishLine->SetActive(true);
    car->distance = 10.0f;
    // Longer than level 2's 45 seconds, so a running timer would have failed the run within this
    // time.
    const float took = RunUntilOver(47.0f);
    EXPECT_FALSE(gm->gameOver);
    EXPECT_GT(took, 46.0f);
    // The volume reaches 1 m past its centre, so at 2 m beyond the car has passed right through
    // it.
    EXPECT_GT(car->transform().position().z, kFinishZ_m + 2.0);
    // The label still shows the level's full time, so not even one frame was counted.
    EXPECT_EQ(challenges->timeText->text, "45 sec");
    EXPECT_EQ(prefs->GetInt(ProfileKeys::LevelReached), 0);
}

INSTANTIATE_TEST_SUITE_P(Challenge, OtherMode,
                         ::testing::Values(GameMode::kEndless, GameMode::kNoDamage));

class ThreeHits : public Challenge, public ::testing::WithParamInterface<int> {};

// Runs for every level, since damage ends a challenge whatever its own goal is.
TEST_P(ThreeHits, FailTheLevel) {
    Start({.currentLevel = GetParam()});
    HoldCar();
    UntilPanelShows();
    while (!gm->gameStarted) e->RunFrame();
    // The check before each hit shows that the first and second leave the run going; the third
    // ends it.
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_FALSE(gm->gameOver);
        gm->UpdateHealth();
    }
    EXPECT_EQ(reason(), kFailed);
    EXPECT_TRUE(gm->revive->activeSelf());
    e->RunFrame();
    EXPECT_EQ(reason(), kFailed) << "the level checks nothing once the run is over";
}

INSTANTIATE_TEST_SUITE_P(Challenge, ThreeHits, ::testing::Range(0, kChallengeLevelCount),
                         LevelName);

// The level played is listed apart from the current one, because the two differ once current is
// past the last level and temp takes its place.
struct Progress {
    int reached, current, temp;
    int playedLevel;
    int reachedAfter, currentAfter;
};

class Unlock : public Challenge, public ::testing::WithParamInterface<Progress> {};

TEST_P(Unlock, AdvancesTheProgressKeys) {
    const Progress& p = GetParam();
    Start({.currentLevel = p.current, .tempCurrentLevel = p.temp, .levelReached = p.reached});
    HoldCar();
    UntilPanelShows();
    EXPECT_EQ(challenges->level(), p.playedLevel);
    // Called directly, without completing the level, so the cases test only how the keys move.
    UnlockNextLevel();
    EXPECT_EQ(prefs->GetInt(ProfileKeys::LevelReached), p.reachedAfter);
    EXPECT_EQ(prefs->GetInt(ProfileKeys::CurrentLevel), p.currentAfter);
}

// In the last case the temp level 3 is ignored, because 14 is still a level in the table; with
// current at 15, the temp level 7 is the one played.
INSTANTIATE_TEST_SUITE_P(
    Challenge, Unlock,
    ::testing::Values(Progress{0, 0, 0, 0, 1, 1},      // the frontier level unlocks the next
                      Progress{6, 2, 0, 2, 6, 6},      // an older one: back to the frontier
                      Progress{15, 15, 7, 7, 16, 16},  // all done: the drawn level, counting on
                      Progress{14, 14, 3, 14, 15, 15}));

TEST_F(Challenge, AllLevelsDonePlaysTheDrawnLevel) {
    // Levels run from 0 to 14, so a current level of 15 means all are done and the temp level is
    // played instead.
    Start({.currentLevel = 15, .tempCurrentLevel = 7, .levelReached = 15});
    HoldCar();
    UntilPanelShows();
    EXPECT_TRUE(challenges->closeCallGO->activeSelf()) << "level 7's counter";
    // Exactly level 7's goal, so the next check completes the run and the progress goes from 15 to
    // 16.
    car->closeCall = 10;
    e->RunFrame();
    EXPECT_EQ(reason(), kCompleted);
    EXPECT_EQ(prefs->GetInt(ProfileKeys::LevelReached), 16);
    EXPECT_EQ(prefs->GetInt(ProfileKeys::CurrentLevel), 16);
}

TEST_F(Challenge, ALevelNumberOutsideTheTablePlaysTheOneKilometreFallback) {
    // Neither number names a level: 15 is past the last one, so 40 is taken from the temp key, and
    // that is outside the table too.
    Start({.currentLevel = 15, .tempCurrentLevel = 40, .levelReached = 15});
    HoldCar();
    UntilPanelShows();
    EXPECT_EQ(prefs->GetInt(ProfileKeys::ModeType), TrafficDirection::kTwoWay);
    // The fixture adds one description for each real level, so there is none for level 40 and the
    // text stays empty.
    EXPECT_EQ(challenges->levelDescriptionText->text, "");
    // Just under and then exactly 1 km, showing that the fallback goal is reached at the value
    // itself.
    car->distance = 0.99f;
    e->RunFrame();
    EXPECT_FALSE(gm->gameOver);
    car->distance = 1.0f;
    e->RunFrame();
    EXPECT_EQ(reason(), kCompleted);
}

}  // namespace
