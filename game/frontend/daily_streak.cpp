#include "game/frontend/daily_streak.hpp"

namespace game {
namespace {

// Days from 1970-01-01 to a civil date (the proleptic Gregorian calendar).
int DaysFromCivil(int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

DailyClaim NextDailyClaim(int lastDay, int lastStreakDay, int today) {
    if (lastDay <= 0) return {true, 1};
    const int next = lastStreakDay >= 1 && lastStreakDay < kStreakDays ? lastStreakDay + 1 : 1;
    if (today == lastDay + 1) return {true, next};
    if (today > lastDay + 1) return {true, 1};
    // Today, or a clock set back before the last claim.
    return {false, next};
}

int LocalDayNumber(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace game
