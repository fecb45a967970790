/*
 * Feeds the run's live figures to the engine's run report. While the component is enabled, a
 * callback registered with the RunReport service copies distance, score and the rest from
 * GameManager and its car each time the report calls it. The id from registration is kept so that
 * disabling removes the same callback.
 */
#include "game/run/run_reporter.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/run_report.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "game/base/profile_keys.hpp"
#include "game/run/game_manager.hpp"
#include "game/vehicle/player_controller.hpp"

namespace game {

// Needs a live GameManager; the provider below checks Instance before it gets here. The first
// match wins, so the order is the priority: with both the game-over and pause panels enabled the
// answer is "gameover".
const char* RunStateName() {
    const GameManager& gm = *GameManager::Instance;
    if (gm.gameover->enabled()) return "gameover";
    if (gm.crashed->enabled()) return "crashed";
    if (gm.pause->enabled()) return "paused";
    // Reached with none of the three panels enabled, so a run that has ended without showing one
    // reads as "revive".
    if (gm.gameOver) return "revive";
    return gm.gameStarted ? "playing" : "countdown";
}

void RunReporter::OnEnable() {
    auto* report = engine::Engine::Current().FindService<engine::RunReport>();
    if (!report) return;
    // Captures nothing and looks the manager up on every call, so a report taken with no
    // GameManager gets none of these keys.
    providerId_ = report->AddProvider([](engine::RunReport& r) {
        if (!GameManager::Instance) return;
        const GameManager& gm = *GameManager::Instance;
        const PlayerController& car = *gm.playerController;
        r.Set("distanceKm", static_cast<double>(car.distance));
        r.Set("score", static_cast<double>(car.score));
        r.Set("overspeedSeconds", static_cast<double>(car.highSpeed));
        r.Set("closeCalls", static_cast<long long>(car.closeCall));
        r.Set("collectedCoins", static_cast<long long>(car.collectedCoins));
        r.Set("hitCount", static_cast<double>(gm.hits()));
        r.Set("gameState", std::string(RunStateName()));
        // The balance stored in the profile, unlike collectedCoins, which is read from the car.
        r.Set("coins", static_cast<long long>(engine::PlayerPrefs::GetInt(ProfileKeys::Currency)));
    });
}

void RunReporter::OnDisable() {
    if (auto* report = engine::Engine::Current().FindService<engine::RunReport>()) {
        report->RemoveProvider(providerId_);
    }
}

}  // namespace game
