// The daily reward on the main menu: a claim a day, rising coins, and on the
// seventh day a step towards the locked car browsed last (coins once every car
// is owned), each said in words where the player looks.
#include "game/frontend/daily_reward.hpp"

#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "game/base/profile_keys.hpp"
#include "game/frontend/car_selection.hpp"
#include "game/frontend/daily_streak.hpp"
#include "game/util/notice.hpp"
#include "support/game/game_driver.hpp"

namespace {

using namespace game;
using testing_support::GameDriver;
using testing_support::Launch;
namespace Keys = ProfileKeys;

// Drives the menu's reward card under a clock the tests own: frames run so the card rereads the
// time, a claim is made, and the card's text, the notice and the saved profile values are
// compared. Time starts at this fixed noon and moves only when a test sets it, so the real date
// has no say.
constexpr std::time_t kNoon = 1'767'268'800;  // 2026-01-01 12:00 UTC
constexpr std::time_t kDay = 86'400;

struct DailyScreen {
    explicit DailyScreen(std::function<void(engine::Prefs&)> profile = {})
        : game(Launch{.scene = SceneIndex::kMainMenu, .profile = std::move(profile)}) {
        // The lambda holds this, so a DailyScreen must stay where it was built. The scene is
        // already up when the clock is swapped, and the 40 frames give the card time to redraw by
        // the new one.
        daily().now = [this] { return clock; };
        game.Frames(40);
    }
    DailyReward& daily() { return game.Find<DailyReward>(); }
    int Coins() { return game.prefs().GetInt(Keys::Currency); }
    std::time_t clock = kNoon;
    GameDriver game;
};

TEST(DailyRewardTest, OneClaimADayPaysTheStreaksRisingCoins) {
    DailyScreen s;
    EXPECT_EQ(s.daily().detailText->text, "DAY 1: 100 COINS");
    EXPECT_TRUE(s.daily().readyMark->activeSelf());
    s.daily()._Claim();
    EXPECT_EQ(s.Coins(), 100);
    EXPECT_EQ(Notice::Showing(), "DAY 1: 100 COINS");
    EXPECT_EQ(s.game.prefs().GetInt(Keys::DailyRewardDay), LocalDayNumber(kNoon));
    EXPECT_EQ(s.daily().detailText->text, "NEXT ONE TOMORROW");
    EXPECT_FALSE(s.daily().readyMark->activeSelf());
    s.clock += 11 * 3600;  // late that night, the same day
    s.game.Frames(40);
    // A refused claim still puts up a notice, but the coins stay as they were.
    s.daily()._Claim();
    EXPECT_EQ(s.Coins(), 100) << "never two claims a day";
    EXPECT_EQ(Notice::Showing(), "NEXT ONE TOMORROW");
    // Set from the first claim, not from the late try: 13 hours after 23:00 UTC is noon of the
    // next day.
    s.clock = kNoon + kDay;
    s.game.Frames(40);
    EXPECT_EQ(s.daily().detailText->text, "DAY 2: 150 COINS") << "the card sees the new day";
    s.daily()._Claim();
    EXPECT_EQ(s.Coins(), 250);
    // Three claims were tried and two paid, so the refused one made no coin sound.
    EXPECT_EQ(s.game.Played("CoinReceived"), 2);
}

TEST(DailyRewardTest, DaySevenStepsTowardsTheLastLockedCarBrowsedOrPaysOnceAllAreOwned) {
    for (const bool allOwned : {false, true}) {
        DailyScreen s([allOwned](engine::Prefs& p) {
            // A claim yesterday with a streak of 6 makes today day 7; an older day here would
            // restart at day 1.
            p.SetInt(Keys::DailyRewardDay, LocalDayNumber(kNoon - kDay));
            p.SetInt(Keys::DailyRewardStreak, 6);
            // With allOwned false the condition fails at once and no car is written. Car 0 gets no
            // key in either case.
            for (int car = 1; allOwned && car < Keys::kCars; ++car) {
                p.SetInt(Keys::CarEqquipedKey(car), 1);
            }
        });
        CarSelection& garage = *s.game.menu().GetComponent<CarSelection>();
        s.game.menu()._Garage();
        s.game.Frames(2);
        // Car 4 is browsed in both cases, so ownership alone decides between the step and the
        // coins.
        garage._SelectCar(4);
        s.game.menu()._CloseCarSelection();
        s.game.Frames(40);
        const std::string name = garage.carDatas[4].carName;
        EXPECT_EQ(s.daily().detailText->text,
                  allOwned ? "DAY 7: 1,000 COINS" : "DAY 7: A STEP TO " + name);
        s.daily()._Claim();
        EXPECT_EQ(s.game.prefs().GetInt(Keys::CarADCountKey(4)), allOwned ? 0 : 1);
        EXPECT_EQ(s.Coins(), allOwned ? 1000 : 0);
        // The streak is saved as 7, not wrapped; NextDailyClaim turns it to day 1 at the next
        // claim.
        EXPECT_EQ(s.game.prefs().GetInt(Keys::DailyRewardStreak), 7);
    }
}

}  // namespace
