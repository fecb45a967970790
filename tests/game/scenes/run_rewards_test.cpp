// The run's rewarded buttons through the stand-in advertisements.
#include <gtest/gtest.h>

#include "ad_run_fixture.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/scene_index.hpp"
#include "game/base/tags.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"
#include "game/world/traffic_car.hpp"
#include "sdk/ad_runtime.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;

// Takes a run to where a rewarded button is offered, presses it and checks what the run, its
// panels and the stored profile hold afterwards. The fixture's Crash leads to the revive offer and
// ReachGameOver to the panel with the coin and skip buttons. Press starts the advertisement; the
// reward is looked at once the overlay has been closed and a frame has run. The two tests about
// the wreck and the ghost car call OnRevive directly, since the advertisement plays no part in
// what they check.
class RunRewardsTest : public AdRunTest {
  protected:
    // A failed ASSERT returns from this helper alone and the calling test carries on, so both
    // callers follow it with an ASSERT of their own on the button they need.
    void ReachGameOver() {
        game.Run(7.0);
        ASSERT_TRUE(game.ReachGameOver());
    }
    // Watches the advertisement on screen to its end and closes it.
    void Watch() {
        // Checked before the loop, which has no limit of its own and ends only when a countdown
        // does.
        ASSERT_TRUE(overlay().showing());
        while (!overlay().countdownDone()) game.engine.RunFrame();
        overlay().Close();
        // The reward is checked after this frame, not straight after Close.
        game.engine.RunFrame();
    }
    // Invokes the click event itself, so neither pointer position nor layout matters. The holder
    // must have a Button in it, because the lookup's result is used at once.
    static void Press(engine::GameObject& holder) {
        holder.GetComponentInChildren<engine::Button>()->onClick.Invoke();
    }
};

TEST_F(RunRewardsTest, AWatchedAdvertisementRevivesTheRunWhenItClosesWithOneHitLeft) {
    Crash();
    const float distance = gm().playerController->distance;
    Press(*gm().revive);
    ASSERT_TRUE(overlay().showing());
    // Read with the video already up, so the later comparison covers the whole time it plays.
    const int coins = engine::PlayerPrefs::GetInt(ProfileKeys::Currency);
    game.Run(20.0);  // longer than the offer and the video
    ASSERT_TRUE(overlay().countdownDone());
    EXPECT_TRUE(gm().gameOver) << "the video has run out but still covers the road";
    EXPECT_TRUE(gm().revive->activeInHierarchy()) << "the offer waits while the video plays";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::Currency), coins) << "nothing settled";
    overlay().Close();
    game.engine.RunFrame();
    EXPECT_FALSE(gm().revive->activeInHierarchy());
    EXPECT_FALSE(gm().gameOver);
    EXPECT_TRUE(gm().gameplay->enabled());
    // The bar shows half, but the text allows a single hit, and one UpdateHealth below does end
    // the run.
    EXPECT_EQ(gm().hitCountText->text, "0/1");
    EXPECT_FLOAT_EQ(gm().healthBarFillImage->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_DOUBLE_EQ(gm().playerController->transform().localPosition().x, 0.0);
    EXPECT_TRUE(gm().bodyCollider->isTrigger) << "its grace begins as the video closes";
    // Still inside the grace. The ghost test below counts 150 frames, 2.5 s at 60 a second, as
    // past it.
    game.Run(1.9);
    EXPECT_TRUE(gm().bodyCollider->isTrigger);
    EXPECT_GT(gm().playerController->distance, distance) << "the run goes on";
    gm().UpdateHealth();
    EXPECT_TRUE(gm().gameOver) << "the next hit ends it again";
    EXPECT_TRUE(gm().revive->activeInHierarchy()) << "and a revive is offered again";
}

// Behind the revive offer the wreck stands still and earns nothing, so a level
// cannot be lost to figures run up while the player decided.
TEST_F(RunRewardsTest, AWreckedCarStandsStillAndCountsNothingUntilRevived) {
    Crash();
    PlayerController& car = *gm().playerController;
    const engine::DVec3 wreck = car.transform().position();
    const float distance = car.distance;
    const float score = car.score;
    const float overspeed = car.highSpeed;
    engine::Collider* closeCallVolume = nullptr;
    for (engine::Collider* c : game.engine.FindObjectsOfType<engine::Collider>()) {
        if (c->CompareTag(Tags::kCloseCall)) closeCallVolume = c;
    }
    ASSERT_NE(closeCallVolume, nullptr);
    const int closeCalls = car.closeCall;
    // Called by hand, so the test need not wait for traffic to pass at the right distance.
    car.OnTriggerExit(*closeCallVolume);  // a car passing through the wreck
    game.Run(3.0);
    EXPECT_EQ(car.transform().position(), wreck);
    EXPECT_FLOAT_EQ(car.distance, distance);
    EXPECT_FLOAT_EQ(car.score, score);
    EXPECT_FLOAT_EQ(car.highSpeed, overspeed);
    EXPECT_EQ(car.closeCall, closeCalls);
    gm().OnRevive();
    game.Run(1.0);
    EXPECT_GT(car.transform().position().z, wreck.z + 10.0) << "it drives on from where it stood";
    // Distance counts in a much coarser unit than z: more than 10 on z goes with less than 0.05
    // here. The upper bound would catch the three seconds of waiting being added on revival.
    EXPECT_LT(car.distance, distance + 0.05f) << "a second's driving, no more";
    EXPECT_GT(car.distance, distance);
}

TEST_F(RunRewardsTest, ARevivedCarInsideTrafficStaysAGhostPastItsGraceUntilItIsClear) {
    Crash();
    auto cars = game.engine.FindObjectsOfType<TrafficCar>();
    ASSERT_FALSE(cars.empty());
    engine::Transform& car = gm().playerController->transform();
    engine::Transform& blocker = cars.front()->transform();
    // One traffic car stays as the blocker. With the others off, none of them can overlap the car
    // and blur the result.
    for (TrafficCar* other : cars) {
        if (other != cars.front()) other->gameObject().SetActive(false);
    }
    gm().OnRevive();
    EXPECT_FALSE(gm().gameOver);
    for (int frame = 0; frame < 150; ++frame) {  // past the grace, the traffic car alongside
        // Set again before each frame because the revived car drives on. Its x is 0 after a
        // revive, so the blocker at x 0 and the same z overlaps it.
        blocker.SetPosition({0.0, blocker.position().y, car.position().z});
        game.engine.RunFrame();
    }
    EXPECT_TRUE(gm().bodyCollider->isTrigger) << "still inside a traffic car";
    blocker.SetPosition({0.0, blocker.position().y, car.position().z + 400.0});
    game.engine.RunFrame();
    EXPECT_FALSE(gm().bodyCollider->isTrigger) << "solid again once clear";
}

TEST_F(RunRewardsTest, DoubleCoinsPayTheRunsTotalOnceMore) {
    ReachGameOver();
    // The run's coins are already in this figure. With 500 stored here and 120 earned, the video
    // brings the store to 620 and the label to 240.
    const int paid = engine::PlayerPrefs::GetInt(ProfileKeys::Currency);
    ASSERT_TRUE(gm()._2xButton->activeInHierarchy());
    Press(*gm()._2xButton);
    Watch();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::Currency), paid + gm().runCoins());
    EXPECT_EQ(gm().go_TotalText->text, std::to_string(2 * gm().runCoins()));
    EXPECT_FALSE(gm()._2xButton->activeInHierarchy()) << "paid twice, as the label says";
}

TEST_F(RunRewardsTest, SkippingAFailedLevelLoadsTheNext) {
    engine::PlayerPrefs::SetInt(ProfileKeys::CurrentMode, GameMode::kChallenge);
    engine::PlayerPrefs::SetInt(ProfileKeys::CurrentLevel, 2);
    // Level reached equals the level played, so the skip has to raise both from 2 to 3.
    engine::PlayerPrefs::SetInt(ProfileKeys::LevelReached, 2);
    game.engine.LoadSceneNow(SceneIndex::kGameplay);  // a run reads its set-up as it is built
    ReachGameOver();
    ASSERT_TRUE(gm().skipButton->activeInHierarchy());
    // A Ref tests false once its object is destroyed, which a plain pointer could not show after
    // the scene change.
    const engine::Ref<GameManager> failed(&gm());
    Press(*gm().skipButton);
    Watch();
    game.Run(0.1);
    EXPECT_FALSE(failed) << "the failed run went with its scene";
    ASSERT_NE(GameManager::Instance, nullptr);
    EXPECT_FALSE(gm().gameOver);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::CurrentLevel), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ProfileKeys::LevelReached), 3);
}

}  // namespace
