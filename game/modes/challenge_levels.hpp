#pragma once
// The fifteen challenge levels as data: the traffic each one sets, the
// widgets it shows, its timer, and the checks it makes each frame in order.
#include <array>
#include <cstdint>

#include "game/modes/level_data.hpp"

namespace game {

// What a level shows at its first frame besides the objective panel.
enum class LevelWidgets : uint8_t {
    None = 0,
    Stars = 1 << 0,       // the stars on the road and their counter
    Timer = 1 << 1,       // the timer widget
    FinishLine = 1 << 2,  // the finish line across the road
    CloseCalls = 1 << 3,  // the close-call counter
};
constexpr LevelWidgets operator|(LevelWidgets a, LevelWidgets b) {
    return static_cast<LevelWidgets>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool Has(LevelWidgets set, LevelWidgets w) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(w)) != 0;
}

// One check of a level's frame; `goal` is in the check's own unit.
enum class LevelCheck : uint8_t {
    End,                   // no further checks
    ShowStars,             // star counter: count + "/" + goal
    ShowCloseCalls,        // close-call counter: count + " /" + goal
    Timer,                 // count the timer down
    TimerOnOncomingSide,   // count it down only while the car is at x <= 0
    FailWhenTimeUp,        // time <= 0
    CompleteWhenTimeUp,    // time <= 0
    FailOnNitro,           // any nitro input
    CompleteAtDistance,    // km
    FailAtDistance,        // km
    CompleteAtScore,       // points
    CompleteAtStars,       // stars collected
    CompleteAtCloseCalls,  // close calls
};

struct LevelStep {
    LevelCheck check = LevelCheck::End;
    float goal = 0.0f;
};

struct ChallengeLevel {
    int modeType = 1;  // "ModeType": 0 one-way, 1 two-way traffic
    LevelWidgets widgets = LevelWidgets::None;
    float time = 0.0f;  // seconds on the timer at the first frame
    std::array<LevelStep, 4> steps{};
};

// The level played for `levelIndex`; numbers outside 0..14 play the fallback
// level (two-way traffic, one kilometre).
const ChallengeLevel& ChallengeLevelFor(int levelIndex);

}  // namespace game
