#include "game/autopilot/autopilot_route.hpp"

#include <initializer_list>

namespace game {
namespace {

using K = RouteKey;
using Steps = std::vector<RouteStep>;

// Long enough to meet traffic and pickups; a level gets time to be won.
constexpr float kEndlessDriveSeconds = 40.0f;
constexpr float kLevelDriveSeconds = 90.0f;

Steps Into(RouteKey mode, RouteKey traffic) {
    // The garage's SELECT may have opened the mode selection already.
    return {{.key = K::kPlay, .optional = true}, {.key = mode}, {.key = traffic}};
}

Steps IntoLevel() {
    return {{.key = K::kPlay, .optional = true},
            {.key = K::kChallenge},
            {.key = K::kLevel, .pick = Pick::kLast},
            {.key = K::kStartLevel}};
}

// Lost, revived, lost again, played again, lost, and out to the menu. A level
// won early has no revive: its game over comes first.
Steps LoseRuns(float driveSeconds) {
    return {{.key = K::kLetGo, .optional = true, .afterSeconds = driveSeconds},
            {.key = K::kRevive, .optional = true},
            {.key = K::kDoubleCoins, .optional = true},
            {.key = K::kAgain},
            {.key = K::kLetGo, .optional = true, .afterSeconds = driveSeconds},
            {.key = K::kDoubleCoins, .optional = true},
            {.key = K::kMenu}};
}

// Nothing ends a run without damage: the pause card does.
Steps PauseOut() {
    return {{.key = K::kPause, .afterSeconds = kEndlessDriveSeconds},
            {.key = K::kAgain},
            {.key = K::kPause, .afterSeconds = kEndlessDriveSeconds},
            {.key = K::kMenu}};
}

// The daily reward when one waits; a look at the achievements; a tab and a
// quality in the options; in the
// garage a step of the car on show's upgrades if the coins allow, then a car,
// bought if the coins allow, painted if owned and driven next if owned.
Steps MenuRound() {
    return {{.key = K::kDailyReward, .optional = true},
            {.key = K::kAchievements},
            {.key = K::kCloseAchievements},
            {.key = K::kOptions},
            {.key = K::kAccountTab},
            {.key = K::kGraphicsTab},
            {.key = K::kQuality, .pick = Pick::kAny},
            {.key = K::kCloseOptions},
            {.key = K::kGarage},
            {.key = K::kUpgrade, .optional = true},
            {.key = K::kBuyUpgrade, .optional = true, .pick = Pick::kAffordable},
            {.key = K::kConfirm, .optional = true},
            {.key = K::kCloseUpgrade, .optional = true},
            {.key = K::kCar, .pick = Pick::kAny},
            {.key = K::kBuy, .optional = true, .pick = Pick::kAffordable},
            {.key = K::kConfirm, .optional = true},
            {.key = K::kPaint, .optional = true},
            {.key = K::kSwatch, .optional = true, .pick = Pick::kAny},
            {.key = K::kPaintDone, .optional = true},
            {.key = K::kSelectCar, .optional = true},
            {.key = K::kCloseGarage, .optional = true}};
}

Steps Join(std::initializer_list<Steps> parts) {
    Steps all;
    for (const Steps& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

const std::vector<RouteStep>& AutopilotRoute() {
    static const Steps route = Join({
        Into(K::kEndless, K::kOneWay),
        LoseRuns(kEndlessDriveSeconds),
        MenuRound(),
        Into(K::kEndless, K::kTwoWay),
        LoseRuns(kEndlessDriveSeconds),
        MenuRound(),
        IntoLevel(),
        LoseRuns(kLevelDriveSeconds),
        MenuRound(),
        Into(K::kNoDamage, K::kTwoWay),
        PauseOut(),
        MenuRound(),
    });
    return route;
}

}  // namespace game
