#pragma once
// Where `--autopilot` goes, as a table: into each mode in turn, through its
// runs to game over, revive, play again and back to the menu, then round the
// options and the garage, and on to the next mode; after the last, it starts
// over. The buttons carry the keys (MarkAutopilotStep).
#include <vector>

namespace game {

enum class RouteKey {
    kPlay,
    kGarage,
    kOptions,
    kEndless,
    kChallenge,
    kNoDamage,
    kOneWay,
    kTwoWay,
    kLevel,
    kStartLevel,
    kAccountTab,
    kGraphicsTab,
    kQuality,
    kCloseOptions,
    kCar,
    kBuy,
    kConfirm,  // the question before coins are spent
    kPaint,
    kSwatch,
    kPaintDone,
    kSelectCar,
    kDailyReward,   // the main menu's daily reward card
    kAchievements,  // the main menu's AWARDS, and the screen's back arrow
    kCloseAchievements,
    kUpgrade,       // the garage's UPGRADE view
    kBuyUpgrade,    // a step of one upgrade
    kCloseUpgrade,  // back to the browsing view
    kCloseGarage,
    kPause,
    kRevive,
    kDoubleCoins,
    kAgain,  // play again, the next level, or restart from the pause card
    kMenu,   // the main menu, from the game-over or the pause card
    kLetGo,  // no button: the run's driver stops watching the traffic, so the run is lost
};

// Which of several shown buttons of a key is tapped.
enum class Pick {
    kFirst,
    kLast,        // the last made: the furthest level open
    kAny,         // a seeded random one
    kAffordable,  // only if the price on it is within the player's coins
};

struct RouteStep {
    RouteKey key;
    bool optional = false;
    Pick pick = Pick::kFirst;
    float afterSeconds = 0.0f;  // of the scene's game time, before it is ready
};

const std::vector<RouteStep>& AutopilotRoute();

}  // namespace game
