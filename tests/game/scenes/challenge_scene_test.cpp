// Challenge levels in the whole gameplay scene, from a profile set to
// challenge mode: the autopilot clears level 0, the race level's finish line
// and the star levels' stars are on the road.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/box_collider.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/tags.hpp"
#include "game/modes/challenges.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/pickup.hpp"
#include "game/world/pickup_pooling.hpp"
#include "game/world/traffic_car.hpp"
#include "game/world/traffic_pooling.hpp"
#include "support/game/game_driver.hpp"
#include "support/headless_game.hpp"

namespace {

using namespace game;
namespace PlayerPrefs = engine::PlayerPrefs;

// Holds one headless game at a time. Play builds it and refreshes the three raw pointers, which
// point into the loaded scene and are good only until the next call to Play.
class ChallengeScene : public ::testing::Test {
  protected:
    // `chosen`: the traffic direction the menu chose last.
    void Play(int level, bool autopilot, int chosen = TrafficDirection::kOneWay) {
        GameOptions options = testing_support::HeadlessGameOptions();
        options.autopilot = autopilot;
        // Assigning the new game directly would build it while the old one still exists, because
        // the old one is destroyed only after the right-hand side is complete.
        game.reset();  // one game at a time
        game = std::make_unique<testing_support::HeadlessGame>(testing_support::HeadlessOptions(),
                                                               options);
        // Written after the game is built and before the gameplay scene is loaded, so that the
        // scene starts up with these values. LevelReached is set to the level itself, so a win
        // shows as that number plus one.
        PlayerPrefs::SetInt(ProfileKeys::CurrentMode, GameMode::kChallenge);
        PlayerPrefs::SetInt(ProfileKeys::CurrentLevel, level);
        PlayerPrefs::SetInt(ProfileKeys::LevelReached, level);
        PlayerPrefs::SetInt(ProfileKeys::ModeType, chosen);
        game->engine.LoadSceneNow(2);
        // The instance belongs to the scene just loaded, so these pointers have to be fetched
        // after the load and not before it.
        gm = GameManager::Instance;
        car = gm->playerController;
        challenges = gm->challenges->GetComponent<Challenges>();
    }
    // Counts sixty frames to the second and drops a fraction of a frame: 1.5 seconds are 90
    // frames.
    void RunSeconds(double seconds) { game->engine.RunFrames(static_cast<int>(seconds * 60.0)); }
    void UntilStarted() {
        while (!gm->gameStarted) game->engine.RunFrame();
    }

    std::unique_ptr<testing_support::HeadlessGame> game;
    GameManager* gm = nullptr;
    PlayerController* car = nullptr;
    Challenges* challenges = nullptr;
};

// The level's direction holds from the first car on, whatever the menu chose last.
TEST_F(ChallengeScene, TrafficRunsInTheLevelsOwnDirection) {
    struct Case {
        int level;
        int chosen;
        bool oncoming;
    };
    // The menu's choice is set against the level's own direction both times: level 2 must show no
    // oncoming cars though two-way was chosen, and level 0 must show some though one-way was.
    for (const Case c :
         {Case{2, TrafficDirection::kTwoWay, false}, Case{0, TrafficDirection::kOneWay, true}}) {
        SCOPED_TRACE(c.level);
        Play(c.level, false, c.chosen);
        UntilStarted();
        RunSeconds(0.5);
        bool oncoming = false;
        for (const TrafficCar* traffic : game->engine.FindObjectOfType<TrafficPooling>()->pool()) {
            // One oncoming car in the pool is enough to set the flag, and later cars cannot clear
            // it.
            oncoming = oncoming || traffic->oppositeLane;
        }
        EXPECT_EQ(oncoming, c.oncoming);
    }
}

TEST_F(ChallengeScene, TheAutopilotClearsLevelZeroAndUnlocksTheNext) {
    Play(0, true);
    // Gives the autopilot at most 7200 frames, two minutes of play, and stops at the frame the
    // game ends. The assertion after the loop tells a finish from a run that used up its time.
    for (int frame = 0; frame < 60 * 120 && !gm->gameOver; ++frame) game->engine.RunFrame();
    ASSERT_TRUE(gm->gameOver);
    EXPECT_EQ(gm->beforeReasonText->text, "LEVEL COMPLETED!");
    EXPECT_GE(car->distance, 1.0f);
    // Play stored 0 for both keys, so 1 in each shows that the win unlocked level 1 and also
    // selected it.
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::LevelReached), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::CurrentLevel), 1);
    EXPECT_TRUE(gm->nextButton->activeSelf());
    EXPECT_TRUE(gm->crashed->enabled()) << "a completed level skips the revive offer";
}

TEST_F(ChallengeScene, TheRaceLevelsFinishLineSpansTheRoadAheadOfTheStart) {
    Play(2, false);
    // Read before the run starts, so the distance to the line is measured from the starting spot
    // and not from wherever the car has rolled by then.
    const double startZ = car->transform().position().z;
    UntilStarted();
    ASSERT_TRUE(challenges->finishLine->activeInHierarchy());
    const engine::BoxCollider* gate =
        challenges->finishLine->GetComponentInChildren<engine::BoxCollider>();
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->gameObject().CompareTag(Tags::kFinish));
    EXPECT_TRUE(gate->isTrigger);
    const engine::WorldBounds line = gate->bounds();
    EXPECT_NEAR(line.center.z - startZ, 1100.0, 2.0);
    EXPECT_LE(line.min().x, -7.0) << "every lane crosses it";
    EXPECT_GE(line.max().x, 7.0);

    // Put just short of it, the car crosses it in a moment and wins the race.
    car->transform().SetPosition({1.75, 0.0, line.min().z - 6.0});
    // The remembered position moves along with the car, so the jump leaves no gap between the two.
    // The same pair of lines follows wherever these tests place the car by hand.
    car->previousPosition = car->transform().position();
    RunSeconds(1.5);
    EXPECT_EQ(gm->beforeReasonText->text, "LEVEL COMPLETED!");
    // The jump skips most of the 1100 units to the line, so the race is won with much of its time
    // left.
    EXPECT_GT(challenges->timeLeft(), 30.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(ProfileKeys::LevelReached), 3);
}

// Wrecked a few metres short of the line, the car stays short of it behind the
// revive offer, so a revive still has the race to win.
TEST_F(ChallengeScene, ACarWreckedBeforeTheFinishLineDoesNotDriftOverIt) {
    Play(2, false);
    UntilStarted();
    const engine::WorldBounds line =
        challenges->finishLine->GetComponentInChildren<engine::BoxCollider>()->bounds();
    // Twelve units short, twice the distance in the winning test, leaves the wrecked car room to
    // roll on without reaching the line.
    car->transform().SetPosition({1.75, 0.0, line.min().z - 12.0});
    car->previousPosition = car->transform().position();
    testing_support::Wreck(*gm);
    ASSERT_TRUE(gm->revive->activeInHierarchy());
    // Four and a half seconds stay inside the five that the revive offer lasts, so OnRevive below
    // is still called while the offer stands.
    RunSeconds(4.5);
    EXPECT_LT(car->transform().position().z, line.min().z);
    gm->OnRevive();
    RunSeconds(1.5);
    EXPECT_EQ(gm->beforeReasonText->text, "LEVEL COMPLETED!") << "the revived car wins the race";
}

TEST_F(ChallengeScene, OtherLevelsHaveNoFinishLine) {
    Play(5, false);
    UntilStarted();
    // Level 5 is neither a race nor a star level, so both objects must stay off.
    EXPECT_FALSE(challenges->finishLine->activeInHierarchy());
    EXPECT_FALSE(challenges->starPickup->activeInHierarchy());
}

TEST_F(ChallengeScene, StarLevelsPutStarsOnTheRoadThatTheCounterCounts) {
    Play(1, false);
    UntilStarted();
    game->engine.RunFrame();
    ASSERT_TRUE(challenges->starPickup->activeInHierarchy());
    const PickupPooling& stars = *challenges->starPickup->GetComponent<PickupPooling>();
    // The pool holds as many stars as the counter asks for, the 3 in its "/3" text.
    ASSERT_EQ(stars.pool().size(), 3u);
    for (const Pickup* star : stars.pool()) {
        EXPECT_EQ(star->pickupType, PickupType::STAR);
        EXPECT_TRUE(star->gameObject().activeSelf()) << "in play ahead";
    }
    // The car drives into one.
    const Pickup& star = *stars.pool()[0];
    // Three units before the star along z, in the star's own lane, so simply driving on brings the
    // car into it.
    car->transform().SetPosition(star.transform().position() - engine::DVec3(0.0, 0.0, 3.0));
    car->previousPosition = car->transform().position();
    RunSeconds(0.5);
    // At least one, since the car may meet another star in that half second; the label is
    // therefore compared with the actual count.
    EXPECT_GE(car->collectedStars, 1);
    EXPECT_EQ(challenges->startPickupText->text, std::to_string(car->collectedStars) + "/3");
}

}  // namespace
