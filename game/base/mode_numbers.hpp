#pragma once
// The numbers stored under "CurrentMode" and "ModeType". They live in players'
// profiles, so they never change.
namespace game {

namespace GameMode {
inline constexpr int kEndless = 0;
inline constexpr int kChallenge = 1;
inline constexpr int kNoDamage = 2;
inline constexpr int kCount = 3;
// Our own, after the three: one road a day for every player, endless rules,
// one-way, no revive. Not counted in kCount, which the menus' mode cards and
// unlock keys go by.
inline constexpr int kDailyRoad = 3;
}  // namespace GameMode

namespace TrafficDirection {
inline constexpr int kOneWay = 0;
inline constexpr int kTwoWay = 1;  // cars at x <= 0 come towards the player
}  // namespace TrafficDirection

}  // namespace game
