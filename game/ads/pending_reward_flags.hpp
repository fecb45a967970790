#pragma once
// Which reward a finished rewarded advertisement grants. Both ad managers
// carry these flags as their own fields; a reward button sets one on both, and
// the manager whose advertisement finished grants it from its own copy.
namespace game {

struct PendingRewardFlags {
    bool doubleRewardButtonPressed = false;
    bool freeCoinsButtonPressed = false;
    bool reviveButtonPressed = false;
    bool skipLevelButtonPressed = false;
    bool carUnlockButtonPressed = false;
};

}  // namespace game
