// The daily road's day and seed from the UTC clock, the day's best kept, and
// the card's last seven days.
#include "game/modes/daily_road.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/prefs.hpp"
#include "game/modes/mode_selection.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace game;

// The expected values below rest on this being the first second of its day: 20821 x 86400 =
// 1798934400, with no remainder.
constexpr std::time_t kJan3_2027 = 1798934400;  // 2027-01-03 00:00:00 UTC
constexpr int kJan3Day = 20821;

TEST(DailyRoad, OneSeedADayChangingAtMidnightUtc) {
    EXPECT_EQ(DayNumber(kJan3_2027), kJan3Day);
    EXPECT_EQ(DayNumber(kJan3_2027 + 86399), kJan3Day) << "the day's last second";
    EXPECT_EQ(DayNumber(kJan3_2027 - 1), kJan3Day - 1) << "the second before midnight";
    // Plain integer division would round -1 / 86400 towards zero and put this second in day 0, so
    // the day number has to round down.
    EXPECT_EQ(DayNumber(-1), -1) << "before 1970, the day still starts at midnight";
    EXPECT_EQ(DayNumber(0), 0);

    EXPECT_EQ(DailySeed(DayNumber(kJan3_2027)), DailySeed(DayNumber(kJan3_2027 + 86399)));
    EXPECT_NE(DailySeed(DayNumber(kJan3_2027 - 1)), DailySeed(DayNumber(kJan3_2027)));
    std::set<uint64_t> seeds;
    // The days run from 20421 to 21220, and the set drops repeats, so its size reaches 800 only
    // when each day has its own seed.
    for (int day = kJan3Day - 400; day < kJan3Day + 400; ++day) seeds.insert(DailySeed(day));
    EXPECT_EQ(seeds.size(), 800u) << "no two days share a road";
}

TEST(DailyRoad, TheDaysBestIsKeptAndTheCardShowsTheLastSevenDays) {
    testing_support::TestEngine e;
    e->AddService(std::make_unique<engine::Prefs>());
    KeepDailyScore(kJan3Day, 1200);
    KeepDailyScore(kJan3Day, 900);
    EXPECT_EQ(DailyBestScore(kJan3Day), 1200) << "a worse try keeps the best";
    KeepDailyScore(kJan3Day, 1234);
    KeepDailyScore(kJan3Day - 2, 87);
    KeepDailyScore(kJan3Day - 7, 5000);  // a week ago: off the card
    EXPECT_EQ(DayLabel(kJan3Day), "JAN 03");
    EXPECT_EQ(DayLabel(kJan3Day - 3), "DEC 31");
    // Newest day first, from today back to six days before, so the 5000 kept seven days back does
    // not appear; a day without a score shows a dash.
    EXPECT_EQ(DailyDaysLabel(kJan3Day),
              "TODAY 1,234\nJAN 02  -\nJAN 01  87\nDEC 31  -\nDEC 30  -\nDEC 29  -\nDEC 28  -");
}

}  // namespace
