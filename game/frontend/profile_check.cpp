#include "game/frontend/profile_check.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "game/base/mode_numbers.hpp"
#include "game/base/profile_keys.hpp"
#include "game/base/records.hpp"
#include "game/base/upgrade_steps.hpp"
#include "game/frontend/daily_streak.hpp"
#include "game/frontend/graphics_controller.hpp"
#include "game/modes/achievements.hpp"
#include "game/modes/level_data.hpp"
#include "game/modes/missions.hpp"

namespace game {
namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

using ProfileKeys::kCars;
// Far beyond what any player reaches, and far enough below the int's end that the sums
// the game makes (a run's coins, one more level, one more advertisement) never overflow.
constexpr int kMostCoins = 1'000'000'000;
constexpr int kMostCount = 1'000'000;
constexpr int kLargestScreenSide = 8192;  // the widest screens sold are 7680 pixels
constexpr float kMostKilometres = 1.0e7f;
constexpr float kMostScore = 1.0e9f;  // points, or seconds for a race level's record

// What a value out of range becomes: nothing clamps it into the range, so earned coins
// and levels stay as high as they may; a function gives the key's default.
using Fallback = std::function<int()>;

struct IntRule {
    std::string key;
    int lo, hi;
    Fallback fallback;
};

struct FloatRule {
    std::string key;
    float lo, hi;
    float notANumber;  // what a stored NaN becomes
};

int OwnedCarsMark() {
    int mark = 0;
    for (int car = 0; car < kCars; ++car) {
        if (PlayerPrefs::GetInt(ProfileKeys::CarEqquipedKey(car)) == 1) mark = car + 1;
    }
    return mark;
}

std::vector<IntRule> IntRules() {
    const engine::Device& device = engine::Device::Current();
    std::vector<IntRule> rules = {
        {ProfileKeys::Currency, 0, kMostCoins, nullptr},
        {ProfileKeys::Width, 1, kLargestScreenSide, [&] { return device.screenWidth(); }},
        {ProfileKeys::Height, 1, kLargestScreenSide, [&] { return device.screenHeight(); }},
        {ProfileKeys::TotalCarsEqquiped, 0, kCars, OwnedCarsMark},
        {ProfileKeys::CurrentMode, 0, GameMode::kDailyRoad, [] { return GameMode::kEndless; }},
        {ProfileKeys::ModeType, 0, 1, [] { return TrafficDirection::kOneWay; }},
        {ProfileKeys::CurrentLevel, 0, kMostCount, nullptr},
        {ProfileKeys::LevelReached, 0, kMostCount, nullptr},
        {ProfileKeys::TempCurrentLevel, 0, kChallengeLevelCount - 1, [] { return 0; }},
        {ProfileKeys::GraphicsState, 0, 2,
         [&] { return GraphicsController::DefaultFor(device.systemMemoryMb()); }},
        {ProfileKeys::SteeringTilt, 0, 1, [] { return 0; }},
        // Clamped: a damaged mark of a purchase keeps the purchase.
        {ProfileKeys::NoAds, 0, 1, nullptr},
        // Not clamped: a receipt above every payment would refuse the next ones.
        {ProfileKeys::StoreReceipt, 0, kMostCount, [] { return 0; }},
        // A damaged claim day or streak day starts the streak again; a claim a day is kept.
        {ProfileKeys::DailyRewardDay, 0, kMostCount, [] { return 0; }},
        {ProfileKeys::DailyRewardStreak, 0, kStreakDays, [] { return 0; }},
        {ProfileKeys::MissionsHanded, 0, kMostCount, nullptr},
        // Lifetime totals: clamped, so a damaged total keeps what can be kept.
        {ProfileKeys::LifetimeCloseCalls, 0, kMostCoins, nullptr},
        {ProfileKeys::LifetimeCoins, 0, kMostCoins, nullptr},
        {ProfileKeys::LongestChain, 0, kMostCount, nullptr},
        {ProfileKeys::RunsPlayed, 0, kMostCoins, nullptr},
        {ProfileKeys::VibrationOff, 0, 1, [] { return 0; }},
        {ProfileKeys::ReducedMotion, 0, 1, [] { return 0; }},
        {ProfileKeys::TextSize, 0, 2, [] { return 0; }},
        {ProfileKeys::LeftHanded, 0, 1, [] { return 0; }},
    };
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        rules.push_back(
            {ProfileKeys::IndexedKey(ProfileKeys::Mission, slot), 0, kMostCount, [] { return 0; }});
    }
    // Clamped: a mark above 1 stays earned; one below 0 is not, and the figures earn it again.
    for (int id = 0; id < kAchievementIds; ++id) {
        rules.push_back({ProfileKeys::IndexedKey(ProfileKeys::Achievement, id), 0, 1, nullptr});
    }
    for (int car = 0; car < kCars; ++car) {
        rules.push_back({ProfileKeys::CarADCountKey(car), 0, kMostCount, nullptr});
        for (int u = 0; u < kUpgradeKinds; ++u) {
            rules.push_back({UpgradeKey(static_cast<Upgrade>(u), car), 0, kUpgradeSteps, nullptr});
        }
    }
    return rules;
}

std::vector<FloatRule> FloatRules() {
    std::vector<FloatRule> rules = {
        {ProfileKeys::Music, 0.0f, 1.0f, ProfileKeys::FirstLaunchMusic},
        {ProfileKeys::SFX, 0.0f, 1.0f, ProfileKeys::FirstLaunchSFX},
        {ProfileKeys::TotalDistance, 0.0f, kMostKilometres, 0.0f},
        {ProfileKeys::TiltSensitivity, 0.0f, 1.0f, ProfileKeys::DefaultTiltSensitivity},
        {ProfileKeys::LifetimeNitro, 0.0f, kMostScore, 0.0f},
    };
    // A record out of range (or no number) becomes the nearest sound one, or none.
    for (const int mode : {GameMode::kEndless, GameMode::kNoDamage}) {
        for (const int direction : {TrafficDirection::kOneWay, TrafficDirection::kTwoWay}) {
            rules.push_back({BestDistanceKey(mode, direction), 0.0f, kMostKilometres, 0.0f});
            rules.push_back({BestScoreKey(mode, direction), 0.0f, kMostScore, 0.0f});
        }
    }
    for (int level = 0; level < kChallengeLevelCount; ++level) {
        rules.push_back({LevelBestKey(level), 0.0f, kMostScore, 0.0f});
    }
    for (int slot = 0; slot < kMissionSlots; ++slot) {
        rules.push_back(
            {ProfileKeys::IndexedKey(ProfileKeys::MissionBest, slot), 0.0f, kMostScore, 0.0f});
    }
    return rules;
}

template <typename T>
std::string Text(T value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

template <typename T>
void Warn(const std::string& key, T stored, T lo, T hi, T used) {
    engine::Log::Warn("profile: \"" + key + "\" is " + Text(stored) + ", outside " + Text(lo) +
                      " to " + Text(hi) + "; using " + Text(used));
}

void Mend(const IntRule& rule) {
    if (!PlayerPrefs::HasKey(rule.key)) return;  // absent keys have their meaning
    const int stored = PlayerPrefs::GetInt(rule.key);
    if (stored >= rule.lo && stored <= rule.hi) return;
    const int used = rule.fallback ? rule.fallback() : std::clamp(stored, rule.lo, rule.hi);
    Warn(rule.key, stored, rule.lo, rule.hi, used);
    PlayerPrefs::SetInt(rule.key, used);
}

void Mend(const FloatRule& rule) {
    if (!PlayerPrefs::HasKey(rule.key)) return;
    const float stored = PlayerPrefs::GetFloat(rule.key);
    if (stored >= rule.lo && stored <= rule.hi) return;  // false for NaN
    const float used = std::isnan(stored) ? rule.notANumber : std::clamp(stored, rule.lo, rule.hi);
    Warn<float>(rule.key, stored, rule.lo, rule.hi, used);
    PlayerPrefs::SetFloat(rule.key, used);
}

}  // namespace

void MendProfile() {
    for (const IntRule& rule : IntRules()) Mend(rule);
    for (const FloatRule& rule : FloatRules()) Mend(rule);
}

}  // namespace game
