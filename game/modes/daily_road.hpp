#pragma once
// The daily road: the day (UTC, from the device's clock, so it works offline)
// decides the run's seed, so every player of a version starts on the same
// road with the same traffic draws. The day's best score is kept; the card
// shows the last seven days.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace game {

// Days since 1970-01-01 of that UTC time.
int DayNumber(std::time_t utcSeconds);
int Today();
uint64_t DailySeed(int day);
// "JAN 03", in UTC.
std::string DayLabel(int day);

// Keeps `score` as the day's best when it beats it.
void KeepDailyScore(int day, int score);
int DailyBestScore(int day);

struct DailyDay {
    int day = 0;
    int best = 0;  // 0 when not played
};
// Today first, then the six days before it.
std::vector<DailyDay> LastSevenDays(int today);

}  // namespace game
