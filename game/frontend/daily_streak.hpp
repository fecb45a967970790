#pragma once
// The daily reward's clock rules. A claim records its day; the next day allows
// the next claim of the seven-day streak, after the seventh the first again. A
// day skipped, or a clock set ahead past tomorrow, starts again at day one. A
// clock set back before the last claim allows nothing until it passes that day
// again, and no day allows two claims.
#include <ctime>

namespace game {

inline constexpr int kStreakDays = 7;

struct DailyClaim {
    bool allowed = false;
    int day = 1;  // of the streak, 1..7: the claim now, or the next one once allowed
};

// `lastDay` 0: never claimed. Days are whole days on one clock.
DailyClaim NextDailyClaim(int lastDay, int lastStreakDay, int today);

// The device's local calendar day of `t`, counted from 1970-01-01 as day 0.
int LocalDayNumber(std::time_t t);

}  // namespace game
