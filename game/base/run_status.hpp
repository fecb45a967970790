#pragma once
// The run as the parts below it (the car, the world, the challenge levels) see
// it: two flags the run writes, and the moments those parts report. The run
// derives from it and answers most moments itself; the challenge level answers
// the finish line. A moment without a handler passes unanswered, so a part
// also works in a fixture without a run. The scene assembly hands the run to
// the parts that report to it; all of them live and die with its scene.
#include <functional>
#include <string>
#include <utility>

namespace game {

struct RunStatus {
    bool gameStarted = false;  // the countdown is over: traffic and pickups are in play
    bool gameOver = false;     // the run has ended; a revive clears it

    std::function<void()> onCarMoved;    // each frame, once the car's speed and figures are new
    std::function<void()> onCloseCall;   // the car has counted a close call
    std::function<void()> onDamage;      // a traffic car hit the car in a mode that takes damage
    std::function<void()> onFinishLine;  // the car has crossed a finish line
    // A challenge level's objective has been met or failed.
    std::function<void(const std::string& reason, bool completed)> onLevelDecided;
};

// Calls `handler` when one is set.
template <class... Params, class... Args>
void Notify(const std::function<void(Params...)>& handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace game
