/*
 * Checks the achievements at intervals of real time; those newly earned share one sound and one
 * notice, and EarnAchievements marks them in the profile, so the next check passes over them.
 */
#include "game/modes/achievement_watch.hpp"

#include "engine/core/time.hpp"
#include "game/util/audio_manager.hpp"

namespace game {

std::string AchievementNotice(const std::vector<const Achievement*>& earned) {
    if (earned.size() == 1) return "ACHIEVEMENT: " + earned.front()->title;
    return std::to_string(earned.size()) + " ACHIEVEMENTS EARNED";
}

void AchievementWatch::LateUpdate() {
    sinceCheck_ += engine::Time::unscaledDeltaTime();
    if (sinceCheck_ < kCheckSeconds) return;
    // Reset to zero, not reduced by the interval, so a frame of one second causes one check, not
    // four.
    sinceCheck_ = 0.0f;
    Check();
}

void AchievementWatch::Check() {
    // Calling an unset std::function throws, hence the test first.
    const std::optional<MissionRun> run = runSoFar ? runSoFar() : std::nullopt;
    const LifetimeFigures figures = run ? FiguresWith(*run) : StoredFigures();
    const std::vector<const Achievement*> earned = EarnAchievements(achievements, figures);
    if (earned.empty()) return;
    PlaySound("GoalMet");
    Notice::Queue(AchievementNotice(earned), place);
}

}  // namespace game
