#pragma once
// How numbers read on the game's labels, shared by the run and the menus.
#include <string>

namespace game {

// "1,000": every coin amount the player reads, balances, prices and rewards.
std::string FormatCoins(int coins);
// A coin amount as FormatCoins writes it, back to the number; 0 for no number.
int ParseCoins(const std::string& text);
// Fixed decimals with halves rounded away from zero, as the game has always
// shown them.
std::string FormatFixed(double value, int decimals);
// A float the way the hit label shows it: "3", "0.5".
std::string FormatShort(float value);
// Speeds are held in units per second and shown four times larger as "KM/H".
inline constexpr float kSpeedDisplayFactor = 4.0f;
// "123KM/H": the shown speed, fraction dropped.
std::string FormatSpeed(float speed);
// "3.50 KM": a distance in kilometres, as the run and the menus show it.
std::string FormatKilometres(double km);
// "6/10": how many of a whole, the cars owned or the levels reached.
std::string FormatCount(int count, int whole);
// "1/3", "0.5/1": hits taken out of the most the car survives, each as FormatShort.
std::string FormatHits(float hits, float most);

}  // namespace game
