/*
 * Keeps each challenge level as one row of constants, found by its zero-based index. A row gives
 * the traffic, the widgets, the seconds on the timer and up to four checks; Challenges shows the
 * widgets once and walks the checks each frame. Checks left out default to LevelCheck::End, which
 * stops the walk, and a row with four runs to the array's end.
 */
#include "game/modes/challenge_levels.hpp"

#include <cstddef>

#include "game/base/mode_numbers.hpp"

namespace game {
namespace {

using W = LevelWidgets;
using C = LevelCheck;

constexpr int kOneWay = TrafficDirection::kOneWay;
constexpr int kTwoWay = TrafficDirection::kTwoWay;

// Each row's checks run in the order written: level 5 fails on nitro before
// its distance counts, level 12 fails on distance before its close calls.
constexpr std::array<ChallengeLevel, kChallengeLevelCount> kLevels{{
    {kTwoWay, W::None, 0, {{{C::CompleteAtDistance, 1}}}},
    {kTwoWay, W::Stars, 0, {{{C::ShowStars, 3}, {C::CompleteAtStars, 3}}}},
    // Completion comes from the finish line.
    {kOneWay, W::Timer | W::FinishLine, 45, {{{C::Timer}, {C::FailWhenTimeUp}}}},
    {kTwoWay, W::None, 0, {{{C::CompleteAtScore, 300}}}},
    {kTwoWay, W::Timer, 10, {{{C::TimerOnOncomingSide}, {C::CompleteWhenTimeUp}}}},
    {kOneWay,
     W::Timer,
     120,
     {{{C::Timer}, {C::FailWhenTimeUp}, {C::FailOnNitro}, {C::CompleteAtDistance, 3}}}},
    {kOneWay, W::Timer, 100, {{{C::Timer}, {C::FailWhenTimeUp}, {C::CompleteAtDistance, 2.5f}}}},
    {kOneWay,
     W::CloseCalls | W::Timer,
     60,
     {{{C::ShowCloseCalls, 10}, {C::Timer}, {C::FailWhenTimeUp}, {C::CompleteAtCloseCalls, 10}}}},
    {kTwoWay, W::Timer, 15, {{{C::TimerOnOncomingSide}, {C::CompleteWhenTimeUp}}}},
    {kOneWay, W::Stars, 0, {{{C::ShowStars, 10}, {C::CompleteAtStars, 10}}}},
    {kOneWay, W::Timer, 60, {{{C::Timer}, {C::FailWhenTimeUp}, {C::CompleteAtScore, 250}}}},
    {kOneWay, W::None, 0, {{{C::CompleteAtScore, 400}}}},
    {kOneWay,
     W::CloseCalls,
     0,
     {{{C::ShowCloseCalls, 5}, {C::FailAtDistance, 3}, {C::CompleteAtCloseCalls, 5}}}},
    {kOneWay, W::None, 0, {{{C::CompleteAtDistance, 5}}}},
    {kTwoWay, W::None, 0, {{{C::CompleteAtScore, 600}}}},
}};

constexpr ChallengeLevel kFallbackLevel{kTwoWay, W::None, 0, {{{C::CompleteAtDistance, 1}}}};

}  // namespace

// Index 14 is the last row; -1 and 15 both get the fallback. Stored progress can reach 15, as
// completing index 14 from the furthest level raises it by one. The negative test has to precede
// the cast, which would turn -1 into a huge index. Both results are static, so the reference stays
// valid.
const ChallengeLevel& ChallengeLevelFor(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= kChallengeLevelCount) return kFallbackLevel;
    return kLevels[static_cast<std::size_t>(levelIndex)];
}

}  // namespace game
