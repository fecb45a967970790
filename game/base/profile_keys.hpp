#pragma once
// Every key of the player profile. The texts are stored in players' profiles, so they
// never change, including the misspelled ones ("Eqquiped", "ReSeesion").
#include <string>

namespace game {
namespace ProfileKeys {

inline constexpr const char* FirstTime = "FirstTime";                  // int, 1 once set up
inline constexpr const char* Currency = "Currency";                    // int, coins
inline constexpr const char* Music = "Music";                          // float, volume 0..1
inline constexpr const char* SFX = "SFX";                              // float, volume 0..1
inline constexpr const char* Width = "Width";                          // int, pixels
inline constexpr const char* Height = "Height";                        // int, pixels
inline constexpr const char* ShowReSeesionAd = "ShowReSeesionAd";      // int, 1 from 2nd launch
inline constexpr const char* SelectedCarIndex = "SelectedCarIndex";    // int, car 0..9
inline constexpr const char* TotalCarsEqquiped = "TotalCarsEqquiped";  // int, top owned car + 1
inline constexpr const char* TotalDistance = "TotalDistance";          // float, kilometres
inline constexpr const char* CurrentMode = "CurrentMode";              // int, 0 endless, 1, 2
inline constexpr const char* ModeType = "ModeType";                    // int, 0 one-way, 1 two-way
inline constexpr const char* CurrentLevel = "CurrentLevel";            // int, 0-based
inline constexpr const char* LevelReached = "LevelReached";            // int, 0-based
inline constexpr const char* TempCurrentLevel = "TempCurrentLevel";    // int, 0..14
inline constexpr const char* GraphicsState = "GraphicsState";          // int, 0 low .. 2 high
inline constexpr const char* ShowFps = "ShowFps";                      // int, 1 = frame rate shown
inline constexpr const char* SteeringTilt = "SteeringTilt";            // int, 1 = tilt steers
inline constexpr const char* TiltSensitivity = "TiltSensitivity";      // float, 0..1
inline constexpr const char* NoAds = "NoAds";                          // int, 1 = bought
inline constexpr const char* StoreReceipt = "StoreReceipt";    // int, last store payment granted
inline constexpr const char* VibrationOff = "VibrationOff";    // int, 1 = no vibration
inline constexpr const char* ReducedMotion = "ReducedMotion";  // int, 1 = view held still
inline constexpr const char* TextSize = "TextSize";            // int, 0 100 %, 1 125 %, 2 150 %
inline constexpr const char* LeftHanded = "LeftHanded";        // int, 1 = run's buttons mirrored

// Bases of the indexed keys: the base followed by the index in decimal.
inline constexpr const char* CarEqquiped = "CarEqquiped";  // int, 1 = car owned
inline constexpr const char* CarADCount = "CarADCount";    // int, rewarded ads watched
inline constexpr const char* ColorIndex = "ColorIndex";    // int, chosen paint colour
inline constexpr const char* Mode = "Mode";                // int, 1 = mode unlocked
// A car's upgrade steps, 0..5, one key per upgrade: "UpgradeEngine3" is car 3's engine.
inline constexpr const char* UpgradeEngine = "UpgradeEngine";
inline constexpr const char* UpgradeNitro = "UpgradeNitro";
inline constexpr const char* UpgradeBrakes = "UpgradeBrakes";
inline constexpr const char* UpgradeHandling = "UpgradeHandling";
// Records. Per mode and traffic direction, indexed mode * 2 + direction ("BestDistance1" is
// endless two-way): the best run's km and score, floats. Per challenge level, 0-based: the
// best seconds to the finish of a race level, or the best score of any other, a float.
inline constexpr const char* BestDistance = "BestDistance";
inline constexpr const char* BestScore = "BestScore";
inline constexpr const char* LevelBest = "LevelBest";
// The daily reward: the day of the last claim (days since 1970 on the device's clock, 0 before
// the first) and which day of the seven-day streak it paid, 1..7.
inline constexpr const char* DailyRewardDay = "DailyRewardDay";
inline constexpr const char* DailyRewardStreak = "DailyRewardStreak";
// Missions: how many have been handed out (int), and per slot 0..2 the mission held, an index
// into missions.toml ("Mission1", int), and its best run so far ("MissionBest1", float).
inline constexpr const char* MissionsHanded = "MissionsHanded";
inline constexpr const char* Mission = "Mission";
inline constexpr const char* MissionBest = "MissionBest";
// Lifetime totals of the settled runs, for the achievements: close calls (int), coins the runs
// paid (int), seconds of nitro (float), the longest close-call chain (int), runs played (int).
inline constexpr const char* LifetimeCloseCalls = "LifetimeCloseCalls";
inline constexpr const char* LifetimeCoins = "LifetimeCoins";
inline constexpr const char* LifetimeNitro = "LifetimeNitro";
inline constexpr const char* LongestChain = "LongestChain";
inline constexpr const char* RunsPlayed = "RunsPlayed";
// "Achievement"+id (int) is 1 once that achievement is earned; the ids are achievements.toml's.
inline constexpr const char* Achievement = "Achievement";

// Values written at the first launch.
inline constexpr float FirstLaunchMusic = 0.25f;
inline constexpr float FirstLaunchSFX = 0.5f;

// Until the player moves the sensitivity slider, and in place of a stored one
// that is no number.
inline constexpr float DefaultTiltSensitivity = 0.5f;

// Cars 0 .. kCars - 1 have the car keys.
inline constexpr int kCars = 10;

// No separator, no leading zeros: ("Mode", 0) gives "Mode0". Indices are never negative.
inline std::string IndexedKey(const char* base, int index) {
    return base + std::to_string(index);
}

inline std::string CarEqquipedKey(int car) {
    return IndexedKey(CarEqquiped, car);
}
inline std::string CarADCountKey(int car) {
    return IndexedKey(CarADCount, car);
}
inline std::string ColorIndexKey(int car) {
    return IndexedKey(ColorIndex, car);
}
inline std::string ModeKey(int mode) {
    return IndexedKey(Mode, mode);
}
// The daily road's best score of a day, by the day's number since 1970 (UTC):
// "DailyBest20454".
inline constexpr const char* DailyBest = "DailyBest";  // int, points
inline std::string DailyBestKey(int day) {
    return IndexedKey(DailyBest, day);
}

}  // namespace ProfileKeys
}  // namespace game
