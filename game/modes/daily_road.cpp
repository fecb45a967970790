/*
 * Turns a UTC time into a day number, and that number into a road seed, a card label and the
 * profile key of the day's best score. Callers pass the number around: Today gives it, and the
 * other functions take it. The seven-day list reads back through the same key that keeping a score
 * writes.
 */
#include "game/modes/daily_road.hpp"

#include <array>
#include <chrono>

#include "engine/prefs/player_prefs.hpp"
#include "game/base/profile_keys.hpp"

namespace game {

namespace PlayerPrefs = engine::PlayerPrefs;

int DayNumber(std::time_t utcSeconds) {
    // Floor, so the second before midnight 1970 is day -1, not day 0.
    const std::time_t s = utcSeconds;
    // Integer division truncates towards zero, so negative seconds are first rounded up in size:
    // -1 gives -(86400 / 86400) = -1, and -86400 gives -1 too.
    return static_cast<int>(s >= 0 ? s / 86400 : -((-s + 86399) / 86400));
}

int Today() {
    return DayNumber(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

uint64_t DailySeed(int day) {
    // splitmix64 of the day, so neighbouring days share nothing.
    uint64_t z =
        static_cast<uint64_t>(static_cast<int64_t>(day)) * 0x9E3779B97F4A7C15ull + 0xDA17C0DEull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string DayLabel(int day) {
    static constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const std::chrono::sys_days date{std::chrono::days{day}};
    const std::chrono::year_month_day ymd{date};
    const unsigned d = static_cast<unsigned>(ymd.day());
    // Month values start at 1, hence the minus one; day 2 is 1970-01-03 and gives "JAN 03".
    return std::string(kMonths[static_cast<unsigned>(ymd.month()) - 1]) + (d < 10 ? " 0" : " ") +
           std::to_string(d);
}

// An equal or lower score writes nothing.
void KeepDailyScore(int day, int score) {
    if (score > DailyBestScore(day)) PlayerPrefs::SetInt(ProfileKeys::DailyBestKey(day), score);
}

int DailyBestScore(int day) {
    return PlayerPrefs::GetInt(ProfileKeys::DailyBestKey(day));
}

std::vector<DailyDay> LastSevenDays(int today) {
    std::vector<DailyDay> days;
    for (int d = today; d > today - 7; --d) days.push_back({d, DailyBestScore(d)});
    return days;
}

}  // namespace game
