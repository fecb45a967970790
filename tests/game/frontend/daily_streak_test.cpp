// The daily reward's clock rules, case by case, and the local calendar day.
#include "game/frontend/daily_streak.hpp"

#include <gtest/gtest.h>

namespace {

using game::NextDailyClaim;

// Checks the claim rules as plain arithmetic on day numbers, with no game running. In the table a
// claim is allowed when today is later than the last day; the streak grows only if today is
// exactly one day later, and a longer gap gives day 1. A refused claim still reports the day that
// is waiting, such as 4 after a streak of 3.
TEST(DailyStreakTest, TheClockRulesAllowOneClaimADayAndRestartAfterAGap) {
    constexpr int kDay = 20'000;  // the last claim's day
    struct Case {
        const char* what;
        int lastDay, lastStreak, today;
        bool allowed;
        int day;
    };
    const Case cases[] = {
        {"never claimed", 0, 0, kDay, true, 1},
        {"same day", kDay, 3, kDay, false, 4},
        {"next day", kDay, 3, kDay + 1, true, 4},
        {"after day seven, day one", kDay, 7, kDay + 1, true, 1},
        {"a missed day", kDay, 3, kDay + 2, true, 1},
        {"the clock a year ahead", kDay, 5, kDay + 365, true, 1},
        {"the clock set back a day", kDay, 3, kDay - 1, false, 4},
        {"the clock set back a year", kDay, 3, kDay - 365, false, 4},
        {"a damaged streak day", kDay, 12, kDay + 1, true, 1},
    };
    for (const Case& c : cases) {
        const game::DailyClaim claim = NextDailyClaim(c.lastDay, c.lastStreak, c.today);
        EXPECT_EQ(claim.allowed, c.allowed) << c.what;
        EXPECT_EQ(claim.day, c.day) << c.what;
    }
}

TEST(DailyStreakTest, ASevenDayRunClaimsEachDayOnceAndBackOnTheClockWaitsForItsDay) {
    int lastDay = 0;
    int streak = 0;
    // Plays the caller's part: the last day and streak are saved only when a claim is allowed. 0
    // stands for a refusal, which is free to use because claimed days start at 1.
    auto claimOn = [&](int today) {
        const game::DailyClaim claim = NextDailyClaim(lastDay, streak, today);
        if (claim.allowed) {
            lastDay = today;
            streak = claim.day;
        }
        return claim.allowed ? claim.day : 0;
    };
    // Days 100 to 106 give 1 to 7, leaving the last day at 106 and the streak at 7.
    for (int d = 0; d < 7; ++d) {
        EXPECT_EQ(claimOn(100 + d), d + 1);
        EXPECT_EQ(claimOn(100 + d), 0) << "never two claims a day";
    }
    EXPECT_EQ(claimOn(500), 1) << "the clock set far ahead: a new streak";
    EXPECT_EQ(claimOn(108), 0) << "set back to the real day: nothing";
    EXPECT_EQ(claimOn(499), 0);
    // The refusals on 108 and 499 saved nothing, so the last day is still 500 with streak 1, and
    // 501 is the day after.
    EXPECT_EQ(claimOn(501), 2) << "once past the claimed day, the streak goes on";
}

TEST(DailyStreakTest, TheLocalDayTurnsAtLocalMidnight) {
    setenv("TZ", "UTC", 1);
    // The C library takes up a changed TZ on tzset, so each change is followed by one.
    tzset();
    EXPECT_EQ(game::LocalDayNumber(0), 0);
    EXPECT_EQ(game::LocalDayNumber(86'399), 0);
    EXPECT_EQ(game::LocalDayNumber(86'400), 1);
    EXPECT_EQ(game::LocalDayNumber(1'767'225'600), 20'454) << "2026-01-01";
    // POSIX zones count westwards, so -9 is ahead of UTC: 86,399 + 32,400 = 118,799 seconds, which
    // falls in day 1.
    setenv("TZ", "JST-9", 1);  // nine hours ahead, no time-zone files needed
    tzset();
    EXPECT_EQ(game::LocalDayNumber(86'399), 1) << "09:00 on 2 January in Tokyo";
    // The zone belongs to the whole process; left set, it would shift local days in tests that run
    // later.
    unsetenv("TZ");
    tzset();
}

}  // namespace
